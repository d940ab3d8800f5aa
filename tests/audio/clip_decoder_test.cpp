/*
 * Encodes generated sine tones as WAV, Ogg and MP3 and checks that the decoder turns them into
 * stereo clips at one common rate, from memory and from a file. Other tests feed it garbage, a
 * missing file and clips that last too long, and match the error text. The overlong WAVs merely
 * claim their length in the header, while the overlong Ogg and MP3 are really encoded in full.
 */
#include "platform/audio/clip_decoder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <functional>

#include "platform/audio/audio_error.h"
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

    // Whatever the file's rate and channels, the clip is stereo at 44 100 Hz with the tone intact.
    static void expectTheTone(const Clip& clip) {
        // The MP3 carries its encoder's delay and padding, so its decoder trims them like the others.
        EXPECT_NEAR(clip.length(), seconds, 0.01);
        // Samples are interleaved, left then right, so one frame takes two of them.
        EXPECT_EQ(clip.frames(), clip.samples()->size() / 2);
        const std::vector<float>& samples = *clip.samples();
        // Measuring starts at frame 4410, a tenth of a second in, away from the very beginning.
        // The tolerance of 2 % is 8.8 Hz.
        EXPECT_NEAR(testing::toneFrequency(samples, 4410, 17640), tone, tone * 0.02);
        // Both channels must carry the same value, also where a mono source was spread over two.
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

INSTANTIATE_TEST_SUITE_P(Formats, DecodesEncoding,
                         ::testing::Values(Encoding{"wav", testing::encodeWav, 22050, 1},
                                           Encoding{"ogg", testing::encodeOgg, 44100, 2},
                                           Encoding{"mp3", testing::encodeMp3, 44100, 2}),
                         [](const auto& info) { return std::string(info.param.format); });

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
    // Just the length as the message prints it; the test adds the words around it.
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
