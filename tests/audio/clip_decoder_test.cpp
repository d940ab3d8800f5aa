#include "platform/audio/clips/clip_decoder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>

#include "platform/audio/audio_error.h"
#include "platform/audio/clips/clip_decoding.h"
#include "tests/audio/fixtures/encoders.h"
#include "tests/audio/signal_measures.h"
#include "tests/support/temp_dir.h"

namespace keyfall::audio {
namespace {

using ::testing::HasSubstr;

// One format with the rate and channel count to encode at; the format name also serves as file
// extension and test name.
struct Encoding {
    const char* format;
    Bytes (*encode)(std::span<const float>, int rate, int channels);
    int rate;
    int channels;

    friend void PrintTo(const Encoding& e, std::ostream* os) { *os << e.format; }
};

class DecodesEncoding : public ::testing::TestWithParam<Encoding> {
protected:
    static constexpr double seconds = 0.5;
    static constexpr double tone = 440;

    Bytes encoded() const {
        const Encoding& e = GetParam();
        return e.encode(testing::sine(tone, seconds, e.rate, e.channels), e.rate, e.channels);
    }

    // Whatever the file's rate, the clip is at 44 100 Hz in the file's channels with the tone intact,
    // the same on both sides.
    static void expectTheTone(const Clip& clip) {
        // The MP3 carries its encoder's delay and padding, so its decoder trims them like the others.
        EXPECT_NEAR(clip.length(), seconds, 0.01);
        EXPECT_EQ(clip.channels(), GetParam().channels);
        EXPECT_EQ(clip.frames() * static_cast<std::size_t>(clip.channels()), clip.storedSamples()->size());
        const std::vector<float> samples = clip.stereoSamples();
        EXPECT_NEAR(testing::toneFrequency(samples, 4410, 17640), tone, tone * 0.02);
        for (std::size_t f = 4410; f < 4420; ++f) EXPECT_FLOAT_EQ(samples[2 * f], samples[2 * f + 1]);
    }
};

TEST_P(DecodesEncoding, FromBytes) {
    std::shared_ptr<Clip> clip = decodeClip("tone", encoded());
    EXPECT_EQ(clip->name(), "tone");
    expectTheTone(*clip);
}

TEST_P(DecodesEncoding, FromFile) {
    keyfall::testing::TempDir folder;
    const auto file = folder / (std::string("tone.") + GetParam().format);
    Bytes bytes = encoded();
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // it is decoded.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    std::shared_ptr<Clip> clip = decodeClipFile(file);
    // The clip made from a file is named after it without folder or extension.
    EXPECT_EQ(clip->name(), "tone");
    expectTheTone(*clip);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, DecodesEncoding,
    ::testing::Values(Encoding{"wav", testing::encodeWav, 22050, 1}, Encoding{"wav", testing::encodeWav, 48000, 2},
                      Encoding{"ogg", testing::encodeOgg, 44100, 2}, Encoding{"ogg", testing::encodeOgg, 22050, 1},
                      Encoding{"mp3", testing::encodeMp3, 44100, 2}, Encoding{"mp3", testing::encodeMp3, 44100, 1}),
    [](const auto& info) { return std::string(info.param.format) + (info.param.channels == 1 ? "Mono" : "Stereo"); });

TEST(ClipDecoder, BytesThatDoNotDecodeNameTheClip) {
    Bytes truncatedWav = testing::encodeWav(testing::sine(440, 0.1, 44100, 2), 44100, 2);
    // Twenty bytes end inside the WAV header, before any sample.
    truncatedWav.resize(20);
    const std::vector<Bytes> cases = {
        {}, toBytes("plain text, not audio at all"), toBytes("OggS but nothing after"), truncatedWav};
    for (const Bytes& bytes : cases) {
        try {
            decodeClip("broken-song", bytes);
            ADD_FAILURE() << "decoded " << bytes.size() << " bytes of garbage";
        } catch (const AudioError& e) {
            EXPECT_THAT(e.what(), HasSubstr("clip broken-song: cannot decode"));
        }
    }
}

// A WAV whose header claims `seconds` of 16-bit stereo at 44.1 kHz over a tenth of a second of data,
// as a crafted clip does: SDL would set aside room for the claim.
Bytes wavClaiming(double seconds) {
    Bytes wav = testing::encodeWav(testing::sine(440, 0.1, 44100, 2), 44100, 2);
    const auto put32 = [&](std::size_t at, std::uint64_t value) {
        for (int i = 0; i < 4; ++i) wav.at(at + i) = static_cast<std::uint8_t>(value >> (8 * i));
    };
    const std::string data = "data";
    const std::size_t chunk = std::search(wav.begin(), wav.end(), data.begin(), data.end()) - wav.begin();
    // Whole frames times 4 bytes, two channels of 16 bits. For 601 s that is 26504100 * 4 =
    // 106016400 bytes. The 400 MiB case works backwards: 419430400 / 44100 / 4 is about 2377.7 s,
    // which the refusal gives as 2378 s.
    const auto claimed = static_cast<std::uint64_t>(seconds * 44100) * 4;
    put32(chunk + 4, claimed);
    // The RIFF size leaves out the first 8 bytes of the file. The claimed file is chunk + 8 +
    // claimed bytes long, so chunk + claimed remains.
    put32(4, chunk + claimed);
    return wav;
}

struct LongClip {
    const char* name;
    std::function<Bytes()> bytes;
    const char* refusal;
};
void PrintTo(const LongClip& c, std::ostream* out) { *out << c.name; }

// A clip's length at its own rate is read before it is decoded; past ten minutes it is refused.
class ClipLength : public ::testing::TestWithParam<LongClip> {};

TEST_P(ClipLength, PastTenMinutesIsRefusedBeforeDecoding) {
    try {
        decodeClip("long-song", GetParam().bytes());
        FAIL() << "decoded";
    } catch (const AudioError& e) {
        EXPECT_THAT(e.what(), HasSubstr(std::string("clip long-song: refused: it lasts ") + GetParam().refusal +
                                        ", more than the 600 s a clip may last"));
    }
}

// The compressed formats at a low rate, so ten minutes are quick to make.
INSTANTIATE_TEST_SUITE_P(
    Clips, ClipLength,
    ::testing::Values(
        LongClip{"FourHundredMiBClaimedByAWav", [] { return wavClaiming(400.0 * (1 << 20) / 44100 / 4); }, "2378 s"},
        LongClip{"WavOfTenMinutesAndASecond", [] { return wavClaiming(601); }, "601 s"},
        LongClip{"Ogg", [] { return testing::encodeOgg(testing::sine(440, 601, 8000, 1), 8000, 1); }, "601 s"},
        LongClip{"Mp3", [] { return testing::encodeMp3(testing::sine(440, 601, 8000, 1), 8000, 1); }, "601 s"}),
    [](const auto& info) { return std::string(info.param.name); });

// A WAV header over `dataBytes` bytes of a rising ramp, every field as given.
Bytes wavWith(int format, int channels, int rate, int blockAlign, int bits, std::size_t dataBytes) {
    Bytes wav = toBytes("RIFF....WAVEfmt ");
    const auto put = [&](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) wav.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    };
    put(16, 4);
    put(static_cast<std::uint32_t>(format), 2);
    put(static_cast<std::uint32_t>(channels), 2);
    put(static_cast<std::uint32_t>(rate), 4);
    put(static_cast<std::uint32_t>(rate * blockAlign), 4);
    put(static_cast<std::uint32_t>(blockAlign), 2);
    put(static_cast<std::uint32_t>(bits), 2);
    wav.insert(wav.end(), {'d', 'a', 't', 'a'});
    put(static_cast<std::uint32_t>(dataBytes), 4);
    for (std::size_t i = 0; i < dataBytes; ++i) wav.push_back(static_cast<std::uint8_t>(i));
    for (int i = 0; i < 4; ++i) wav[4 + i] = static_cast<std::uint8_t>((wav.size() - 8) >> (8 * i));
    return wav;
}

// An Ogg Vorbis clip whose identification header names `channels` and `rate`; the page's checksum
// no longer matches, which only a decoding library would look at.
Bytes oggWith(int channels, std::uint32_t rate) {
    Bytes ogg = testing::encodeOgg(testing::sine(440, 0.1, 44100, 2), 44100, 2);
    const std::size_t packet = 27 + ogg[26];
    ogg[packet + 11] = static_cast<std::uint8_t>(channels);
    for (int i = 0; i < 4; ++i) ogg[packet + 12 + i] = static_cast<std::uint8_t>(rate >> (8 * i));
    return ogg;
}

struct BadHeader {
    const char* name;
    std::function<Bytes()> bytes;
    const char* refusal;
};
void PrintTo(const BadHeader& c, std::ostream* out) { *out << c.name; }

// A header that describes no playable sound is refused before a decoding library sees it: a WAV of
// 0 channels made SDL divide by zero.
class ClipHeader : public ::testing::TestWithParam<BadHeader> {};

TEST_P(ClipHeader, IsRefusedBeforeDecoding) {
    try {
        decodeClip("bad", GetParam().bytes());
        FAIL() << "decoded";
    } catch (const AudioError& e) {
        EXPECT_THAT(e.what(), HasSubstr(std::string("clip bad: cannot decode: ") + GetParam().refusal));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Headers, ClipHeader,
    ::testing::Values(
        BadHeader{"WavOfNoChannels", [] { return wavWith(1, 0, 44100, 0, 16, 4096); }, "its header gives 0 channels"},
        BadHeader{"WavOfNineChannels", [] { return wavWith(1, 9, 44100, 18, 16, 4096); },
                  "its header gives 9 channels"},
        BadHeader{"WavAtNoRate", [] { return wavWith(1, 2, 0, 4, 16, 4096); }, "its header gives a rate of 0 Hz"},
        BadHeader{"WavBelow8kHz", [] { return wavWith(1, 2, 7999, 4, 16, 4096); },
                  "its header gives a rate of 7999 Hz"},
        BadHeader{"WavAbove192kHz", [] { return wavWith(1, 2, 192001, 4, 16, 4096); },
                  "its header gives a rate of 192001 Hz"},
        BadHeader{"WavOfNoBlockAlign", [] { return wavWith(1, 2, 44100, 0, 16, 4096); },
                  "its block align of 0 is not the 4 bytes of a frame"},
        BadHeader{"WavOf12BitSamples", [] { return wavWith(1, 2, 44100, 4, 12, 4096); }, "it holds 12-bit samples"},
        BadHeader{"WavOfAdpcm", [] { return wavWith(2, 2, 44100, 2048, 4, 4096); },
                  "it holds 4-bit samples of encoding 2, not PCM"},
        BadHeader{"WavWithoutSamples",
                  [] {
                      Bytes wav = wavWith(1, 2, 44100, 4, 16, 0);
                      wav.resize(36);
                      return wav;
                  },
                  "it holds no samples"},
        BadHeader{"OggOfNoChannels", [] { return oggWith(0, 44100); }, "its header gives 0 channels"},
        BadHeader{"OggAtNoRate", [] { return oggWith(2, 0); }, "its header gives a rate of 0 Hz"}),
    [](const auto& info) { return std::string(info.param.name); });

struct SampleFormat {
    const char* name;
    int format;
    int bits;
    int channels;
};
void PrintTo(const SampleFormat& c, std::ostream* out) { *out << c.name; }

// Every PCM and float layout a WAV may hold decodes to the same tone, heard alike on both sides.
class WavSamples : public ::testing::TestWithParam<SampleFormat> {};

TEST_P(WavSamples, DecodeToTheTone) {
    const SampleFormat& f = GetParam();
    constexpr int rate = 22050;
    constexpr double tone = 441;
    const std::vector<float> sine = testing::sine(tone, 0.5, rate, f.channels);
    const int bytes = f.bits / 8;
    Bytes wav = wavWith(f.format, f.channels, rate, bytes * f.channels, f.bits, 0);
    for (float value : sine) {
        std::uint64_t stored = 0;
        if (f.format == 3 && f.bits == 32) {
            std::uint32_t asBits;
            std::memcpy(&asBits, &value, 4);
            stored = asBits;
        } else if (f.format == 3) {
            const double wide = value;
            std::memcpy(&stored, &wide, 8);
        } else if (f.bits == 8) {
            stored = static_cast<std::uint64_t>(std::lround(value * 127 + 128));
        } else {
            stored = static_cast<std::uint64_t>(std::llround(value * std::ldexp(1.0, f.bits - 1)));
        }
        for (int i = 0; i < bytes; ++i) wav.push_back(static_cast<std::uint8_t>(stored >> (8 * i)));
    }
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(wav.size() - 44);
    for (int i = 0; i < 4; ++i) {
        wav[40 + i] = static_cast<std::uint8_t>(dataBytes >> (8 * i));
        wav[4 + i] = static_cast<std::uint8_t>((wav.size() - 8) >> (8 * i));
    }
    const std::shared_ptr<Clip> clip = decodeClipFor("tone", wav, rate);
    EXPECT_EQ(clip->frames(), sine.size() / static_cast<std::size_t>(f.channels));
    EXPECT_EQ(clip->channels(), f.channels == 2 ? 2 : 1) << "more channels than two are heard alike on both sides";
    const std::vector<float> samples = clip->stereoSamples();
    EXPECT_NEAR(testing::toneFrequency(samples, 1000, 10000, rate), tone, tone * 0.01);
    EXPECT_NEAR(samples[2 * 25], sine[static_cast<std::size_t>(25 * f.channels)], 0.01);
    EXPECT_FLOAT_EQ(samples[2 * 25], samples[2 * 25 + 1]);
}

INSTANTIATE_TEST_SUITE_P(Layouts, WavSamples,
                         ::testing::Values(SampleFormat{"Unsigned8Bit", 1, 8, 1}, SampleFormat{"Signed24Bit", 1, 24, 2},
                                           SampleFormat{"Signed32Bit", 1, 32, 2}, SampleFormat{"Float32", 3, 32, 2},
                                           SampleFormat{"Float64", 3, 64, 1}, SampleFormat{"SixChannels", 1, 16, 6}),
                         [](const auto& info) { return std::string(info.param.name); });

// A mono file is held as one channel: on each side it holds what the same sound stored in stereo
// decodes to, resampled or not, so that a song sounds as it did when mono clips were made stereo.
class MonoFile : public ::testing::TestWithParam<int> {};

TEST_P(MonoFile, HoldsOneChannelOfWhatItsStereoTwinHoldsOnEachSide) {
    const int outputRate = GetParam();
    const auto mono =
        decodeClipFor("mono", testing::encodeWav(testing::sine(441, 0.5, 44100, 1, 0.8f), 44100, 1), outputRate);
    const auto stereo =
        decodeClipFor("stereo", testing::encodeWav(testing::sine(441, 0.5, 44100, 2, 0.8f), 44100, 2), outputRate);
    EXPECT_EQ(mono->channels(), 1);
    EXPECT_EQ(stereo->channels(), 2);
    const std::vector<float> heardFromMono = mono->stereoSamples();
    const std::vector<float> heardFromStereo = stereo->stereoSamples();
    ASSERT_EQ(heardFromMono.size(), heardFromStereo.size());
    const auto differs = std::mismatch(heardFromMono.begin(), heardFromMono.end(), heardFromStereo.begin());
    EXPECT_EQ(differs.first, heardFromMono.end()) << "from sample " << (differs.first - heardFromMono.begin());
}

INSTANTIATE_TEST_SUITE_P(OutputRates, MonoFile, ::testing::Values(44100, 48000, 96000));

// A field of /proc/self/status, in KiB.
long statusKiB(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string name; status >> name;) {
        if (name == field) {
            long kib = 0;
            status >> kib;
            return kib;
        }
    }
    ADD_FAILURE() << "no " << field << " in /proc/self/status";
    return 0;
}

// A song is the largest thing the game holds: decoding one must not hold it twice on the way, as a
// buffer that outgrows its room does while it is copied into a larger one.
TEST(ClipDecoder, ALongSongResampledTakesAboutItsOwnSizeAtThePeak) {
    constexpr std::size_t seconds = 180;
    const Bytes wav = wavWith(1, 1, 44100, 2, 16, seconds * 44100 * 2);
    // Sets the peak back to what is resident now.
    std::ofstream("/proc/self/clear_refs") << "5";
    const long before = statusKiB("VmRSS:");
    const auto clip = decodeClipFor("long-song", wav, 48000);
    const long rise = statusKiB("VmHWM:") - before;
    const auto clipKiB = static_cast<long>(clip->storedSamples()->size() * sizeof(float) / 1024);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_NEAR(clip->length(), static_cast<float>(seconds), 0.01f);
    // The sanitizers' shadow of the clip and the decoder's own blocks come on top.
    EXPECT_LT(rise, clipKiB * 5 / 4 + 4096) << "KiB more at the peak for a clip of " << clipKiB << " KiB";
}

TEST(ClipDecoder, AMissingFileNamesThePath) {
    keyfall::testing::TempDir folder;
    const auto file = folder / "absent.mp3";
    try {
        decodeClipFile(file);
        FAIL() << "opened a missing file";
    } catch (const AudioError& e) {
        // A file that cannot be opened is named by its full path, unlike a decoded clip, which
        // carries the short name.
        EXPECT_THAT(e.what(), HasSubstr("clip " + file.string() + ": cannot open"));
    }
}

}  // namespace
}  // namespace keyfall::audio
