#include "tools/audio/loudness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "platform/audio/clips/clip_decoder.h"
#include "platform/audio/loudness/loudness_meter.h"
#include "tests/tools/loudness_meter.h"
#include "tools/audio/clip_codecs.h"
#include "tools/audio/peak_limiter.h"

namespace keyfall::tools {
namespace {

using testing::measureHeard;

// Also the number of samples in a one-second tone. The meter is set to the mix format's rate, so
// the two rates have to agree for the measured loudness to be right.
constexpr int rate = 44100;

// One second of a 220 Hz tone at `level`, with a ten-millisecond burst at `burstLevel` where asked.
std::vector<float> toneWithBurst(float level, float burstLevel, std::optional<std::size_t> burstAt) {
    std::vector<float> samples(rate);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // The burst lasts 441 samples, so one begun at rate - rate / 100 = 43659 ends exactly with
        // the tone. The optional is tested first and so is not read when empty.
        const bool burst = burstAt && i >= *burstAt && i < *burstAt + rate / 100;
        // The sine keeps its phase through the burst and only its amplitude jumps. 441 samples
        // hold about 2.2 periods of 220 Hz, enough to reach the full burst level.
        samples[i] =
            (burst ? burstLevel : level) * static_cast<float>(std::sin(2 * M_PI * 220 * static_cast<double>(i) / rate));
    }
    return samples;
}

// Interleaves two equal channels, the layout the meter reads. Loudness adds the power of both
// channels, so the pair measures about 3 dB above the same samples taken as one channel.
std::vector<float> bothSides(const std::vector<float>& mono) {
    std::vector<float> mixed;
    for (float sample : mono) mixed.insert(mixed.end(), {sample, sample});
    return mixed;
}

// The largest absolute sample, 0 for an empty list. It does not see peaks between samples, which
// the true peak of the meter does.
float peakOf(const std::vector<float>& samples) {
    float peak = 0;
    for (float sample : samples) peak = std::max(peak, std::fabs(sample));
    return peak;
}

TEST(PeakLimiter, HoldsEverySampleToTheCeilingWithASmoothGainAndMovesNothing) {
    struct Case {
        const char* name;
        std::optional<std::size_t> burstAt;
    };
    const Case cases[] = {
        {"a burst in the middle", rate / 2}, {"a burst at the start", 0}, {"a burst at the end", rate - rate / 100}};
    constexpr float ceiling = 0.5f;
    const LimiterShape shape;
    const auto lookAhead = static_cast<std::size_t>(shape.lookAheadSeconds * rate);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The tone at 0.2 is under the ceiling of 0.5 and the burst at 0.8 over it, so the least
        // gain needed is 0.5 / 0.8 = 0.625.
        const std::vector<float> original = toneWithBurst(0.2f, 0.8f, c.burstAt);
        std::vector<float> limited = original;
        const float smallest = limitPeaks(limited, ceiling, rate, shape);

        EXPECT_LE(peakOf(limited), ceiling * 1.000001f);
        EXPECT_NEAR(smallest, ceiling / 0.8f, 0.01f) << "no more taken off than the burst needs";
        std::optional<float> lastGain;
        for (std::size_t i = 0; i < original.size(); ++i) {
            // Near a zero crossing the quotient below would be mostly rounding error. The tone
            // moves about 0.006 a sample there, so no two samples in a row are skipped.
            if (std::fabs(original[i]) < 1e-3f) continue;
            const float gain = limited[i] / original[i];
            ASSERT_GT(gain, 0) << "sample " << i << " changed sign";
            ASSERT_LE(gain, 1.000001f) << i;
            // No step in the gain, so no clipped edges: it moves at most an even ramp over the look-ahead.
            if (lastGain) {
                // After a skipped sample this spans two steps. An even ramp from 1 to 0.625 moves
                // 0.375 / lookAhead a sample, so even two of them stay within the bound.
                ASSERT_LE(std::fabs(gain - *lastGain), 1.0f / static_cast<float>(lookAhead) + 1e-4f) << i;
            }
            lastGain = gain;
        }
        // Leaves out the burst at the start, where the unsigned subtraction below would wrap
        // around. Each case sets burstAt, so reading it is valid.
        if (*c.burstAt > 3 * lookAhead) {
            const std::size_t before = *c.burstAt - 2 * lookAhead;
            EXPECT_TRUE(
                std::equal(original.begin(), original.begin() + static_cast<std::ptrdiff_t>(before), limited.begin()))
                << "the tone before the burst's look-ahead is untouched";
        }
    }

    // With its peak of 0.4 below the ceiling nothing needs limiting, so the gain must be exactly 1
    // and the samples equal bit for bit.
    std::vector<float> quiet = toneWithBurst(0.1f, 0.4f, rate / 2);
    const std::vector<float> untouched = quiet;
    EXPECT_EQ(limitPeaks(quiet, ceiling, rate), 1.0f);
    EXPECT_EQ(quiet, untouched);
}

TEST(Loudness, NormalisingReachesTheTargetAndLimitsOnlyThePeaksTheGainWouldPushTooHigh) {
    struct Case {
        const char* name;
        std::optional<std::size_t> burstAt;
        bool limited;
    };
    const Case cases[] = {{"an even tone", std::nullopt, false}, {"a tone with a loud burst", rate / 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<float> samples = toneWithBurst(0.01f, 0.1f, c.burstAt);
        const Normalised done = normaliseLoudness(samples, rate, -16, -1);
        const testing::HeardLoudness heard = measureHeard(bothSides(samples));
        EXPECT_NEAR(heard.integratedLufs, -16, 0.15);
        // The samples are held to the ceiling; what stands between them is the file's to check.
        EXPECT_LE(peakOf(samples), std::pow(10.0f, -1.0f / 20) * 1.000001f);
        EXPECT_EQ(done.limitedDb > 0, c.limited);
    }

    std::vector<float> silence(rate, 0.0f);
    normaliseLoudness(silence, rate, -16, -1);
    EXPECT_EQ(peakOf(silence), 0.0f);
}

// A tenth of a second of silence with a stretch of a tone at a quarter of the rate, whose samples fall
// halfway between its crests: the peaks between the samples stand 3 dB above the samples.
std::vector<float> quarterRateTone(float level, std::size_t from, std::size_t to) {
    std::vector<float> samples(rate / 10);
    for (std::size_t i = from; i < to; ++i) {
        samples[i] = level * static_cast<float>(std::sin(M_PI / 2 * static_cast<double>(i) + M_PI / 4));
    }
    return samples;
}

// Only the stretches around the loud samples are oversampled; where the true peak reaches the floor it
// must come out as a meter over the whole piece gives it.
TEST(Loudness, TheTruePeakIsExactWhereverItReachesTheFloor) {
    struct Case {
        const char* name;
        std::vector<float> (*piece)();
    };
    const Case cases[] = {
        {"a loud tone", [] { return toneWithBurst(0.9f, 0.9f, std::nullopt); }},
        {"peaks between the samples over the floor, every sample under it",
         [] { return quarterRateTone(0.9f, rate / 20, rate / 20 + 200); }},
        {"loud at its very start and end",
         [] {
             std::vector<float> samples = quarterRateTone(0.9f, 0, 20);
             const std::vector<float> end = quarterRateTone(0.9f, rate / 10 - 20, rate / 10);
             std::copy(end.end() - 20, end.end(), samples.end() - 20);
             return samples;
         }},
        {"a loud pair whose quiet neighbours add up between them",
         [] {
             // Each sample on either side weighs in with the sign of its tap, so all of them add.
             std::vector<float> samples(rate / 10);
             const std::size_t at = rate / 20;
             for (std::size_t k = 0; k < 12; ++k) {
                 const float level = (k == 0 ? 0.6f : 0.25f) * (k % 2 == 0 ? 1.0f : -1.0f);
                 samples[at - k] = samples[at + 1 + k] = level;
             }
             return samples;
         }},
        {"quiet under the floor", [] { return toneWithBurst(0.3f, 0.3f, std::nullopt); }},
        {"silence", [] { return std::vector<float>(rate / 10); }},
    };
    constexpr double floorDbfs = -3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<float> piece = c.piece();
        const double whole = measureHeard(bothSides(piece)).truePeakDbfs;
        const double measured = audio::truePeakNear(piece, 1, rate, floorDbfs);
        if (whole >= floorDbfs) {
            EXPECT_NEAR(measured, whole, 1e-6);
        } else {
            EXPECT_LT(measured, floorDbfs);
        }
    }
}

// Files of raw floats, made by an encoder that changes what it is given as `change` says.
Codec rawCodec(float (*change)(float)) {
    // The function pointer is captured by value, so the codec may outlive this call.
    return {[change](std::span<const float> mono) {
                Bytes file(mono.size() * sizeof(float));
                for (std::size_t i = 0; i < mono.size(); ++i) {
                    const float changed = change(mono[i]);
                    std::memcpy(file.data() + i * sizeof(float), &changed, sizeof(float));
                }
                return file;
            },
            [](const Bytes& file) {
                // Expects a whole number of floats, as the encoder above writes them: the division
                // drops a remainder, but the copy takes all bytes.
                std::vector<float> mono(file.size() / sizeof(float));
                std::memcpy(mono.data(), file.data(), file.size());
                return mono;
            }};
}

// A quiet tone with a millisecond's burst at a quarter of the rate, whose samples fall halfway between
// its crests: the peaks between the samples stand 3 dB above the samples.
std::vector<float> toneWithPeaksBetweenSamples() {
    std::vector<float> samples = toneWithBurst(0.01f, 0.01f, std::nullopt);
    for (std::size_t i = rate / 2; i < rate / 2 + rate / 1000; ++i) {
        samples[i] = 0.1f * static_cast<float>(std::sin(M_PI / 2 * static_cast<double>(i) + M_PI / 4));
    }
    return samples;
}

TEST(Loudness, TheFileMeetsTheTargetWhateverItsEncoderDoesToTheLevelAndThePeaks) {
    struct Case {
        const char* name;
        std::vector<float> (*piece)();
        float (*change)(float);
        double knownChangeDb;
        std::optional<int> encodings;
    };
    auto burst = [] { return toneWithBurst(0.01f, 0.1f, rate / 2); };
    auto same = [](float s) { return s; };
    auto quieter = [](float s) { return s * 0.944f; };
    const Case cases[] = {
        {"half a decibel quieter, as its codec says", burst, quieter, -0.5, 1},
        {"half a decibel quieter, unannounced", burst, quieter, 0, std::nullopt},
        {"loud peaks made louder", burst, [](float s) { return s * (1 + 0.3f * std::fabs(s)); }, 0, std::nullopt},
        {"peaks between the samples over the limit", toneWithPeaksBetweenSamples, same, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<float> samples = c.piece();
        Codec codec = rawCodec(c.change);
        codec.levelChangeDb = c.knownChangeDb;
        auto encodings = std::make_shared<int>(0);
        codec.encode = [encodings, encode = codec.encode](std::span<const float> mono) {
            ++*encodings;
            return encode(mono);
        };
        const testing::HeardLoudness heard =
            measureHeard(bothSides(codec.decode(encodeAtLoudness(samples, rate, codec, {-16, -1}))));
        EXPECT_NEAR(heard.integratedLufs, -16, 0.25);
        EXPECT_LE(heard.truePeakDbfs, -1);
        if (c.encodings) {
            EXPECT_EQ(*encodings, *c.encodings);
        }
    }
}

// An encoder that makes each file by another level, as a real one does with some pieces, never lets
// the aim settle: the closest file is taken when it is within half a unit, else the piece is refused.
TEST(Loudness, AnEncoderThatNeverSettlesGivesTheClosestFileOrAnError) {
    struct Case {
        const char* name;
        float swingDb;
        bool accepted;
    };
    const Case cases[] = {{"a third of a unit either way", 0.35f, true}, {"more than half a unit", 0.6f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Held through a shared pointer so that copies of the codec count together. Each case
        // starts again at 0, so its first file is the quiet one.
        auto calls = std::make_shared<int>(0);
        const Codec exact = rawCodec([](float s) { return s; });
        const Codec swinging{[calls, exact, swing = c.swingDb](std::span<const float> mono) {
                                 // Odd and even calls err in opposite directions. If the aim were
                                 // raised by the 0.35 dB the first file lacks, the second would
                                 // come out 0.7 dB too loud.
                                 const float sign = (*calls)++ % 2 == 0 ? -1.0f : 1.0f;
                                 const auto gain = static_cast<float>(std::pow(10.0, sign * swing / 20));
                                 std::vector<float> changed(mono.begin(), mono.end());
                                 for (float& sample : changed) sample *= gain;
                                 return exact.encode(changed);
                             },
                             exact.decode};
        std::vector<float> samples = toneWithBurst(0.01f, 0.1f, rate / 2);
        if (!c.accepted) {
            EXPECT_THROW(encodeAtLoudness(samples, rate, swinging, {-16, -1}), std::runtime_error);
            continue;
        }
        const testing::HeardLoudness heard =
            measureHeard(bothSides(swinging.decode(encodeAtLoudness(samples, rate, swinging, {-16, -1}))));
        EXPECT_NEAR(heard.integratedLufs, -16, 0.5);
        EXPECT_LE(heard.truePeakDbfs, -1);
    }
}

// Songs are made on several threads at once, and each judges its file by decoding it: a decode must
// give the same samples whatever the other threads decode meanwhile.
TEST(ClipCodecs, AnMp3DecodesAlikeWhileOtherThreadsDecode) {
    const Codec codec = mp3Codec();
    const Bytes quiet = codec.encode(toneWithBurst(0.05f, 0.1f, rate / 2));
    const Bytes loud = codec.encode(toneWithBurst(0.3f, 0.9f, rate / 3));
    const std::vector<float> alone = codec.decode(quiet);
    std::vector<std::vector<float>> together(8);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < together.size(); ++t) {
        threads.emplace_back([&, t] {
            for (int round = 0; round < 4; ++round) {
                const std::vector<float> mine = codec.decode(t % 2 == 0 ? quiet : loud);
                // Keeps the first round, and later ones only if they differ from the lone decode,
                // so one wrong result is not overwritten by a right one. Each thread writes its
                // own element, so no lock is needed.
                if (t % 2 == 0 && (together[t].empty() || mine != alone)) together[t] = mine;
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    // Odd threads only decode the loud file to disturb the others; their elements stay empty and
    // are passed over.
    for (std::size_t t = 0; t < together.size(); t += 2) EXPECT_EQ(together[t], alone) << "thread " << t;
}

// The build aims at what the codec says of its files: as many samples come out as went in, and as
// loud as the level change it names.
TEST(ClipCodecs, AFileDecodesToWhatWentInAtTheLevelItsCodecNames) {
    struct Case {
        const char* name;
        Codec (*codec)();
    };
    const Case cases[] = {{"MP3", mp3Codec}, {"Ogg Vorbis", oggCodec}};
    const std::vector<float> piece = toneWithBurst(0.1f, 0.3f, rate / 2);
    const double loudness = audio::integratedLoudness(piece, 1, rate);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Codec codec = c.codec();
        const std::vector<float> heard = codec.decode(codec.encode(piece));
        EXPECT_EQ(heard.size(), piece.size());
        EXPECT_NEAR(audio::integratedLoudness(heard, 1, rate) - loudness, codec.levelChangeDb, 0.05);
    }
}

// What the game plays: the built-in songs at the music's level, and every one-shot sound of the build's
// asset folder below it, so that a click or a note over a song neither drowns it nor clips.
struct BuiltInFolder {
    const char* name;
    const char* folder;
    double integratedLufs;
    double truePeakDbfs;
    bool shorterThanAWindow;  // heard whole within a 3-second window, so never louder there than over all
};
void PrintTo(const BuiltInFolder& f, std::ostream* out) { *out << f.name; }

class BuiltInContent : public ::testing::TestWithParam<BuiltInFolder> {};

TEST_P(BuiltInContent, IsAtItsLoudnessWithRoomAboveItsPeaks) {
    const char* assets = std::getenv("KEYFALL_ASSET_DIR");
    ASSERT_NE(assets, nullptr) << "the asset folder of the build";
    const BuiltInFolder& expected = GetParam();
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(assets) / expected.folder)) {
        const std::string extension = entry.path().extension().string();
        if (extension == ".mp3" || extension == ".ogg") files.push_back(entry.path());
    }
    ASSERT_FALSE(files.empty());
    for (const std::filesystem::path& file : files) {
        const testing::HeardLoudness heard = measureHeard(audio::decodeClipFile(file)->stereoSamples());
        EXPECT_NEAR(heard.integratedLufs, expected.integratedLufs, 1) << file;
        if (expected.shorterThanAWindow) {
            EXPECT_LE(heard.loudestShortTermLufs, expected.integratedLufs + 1) << file;
        }
        EXPECT_LE(heard.truePeakDbfs, expected.truePeakDbfs) << file;
    }
}

INSTANTIATE_TEST_SUITE_P(Folders, BuiltInContent,
                         ::testing::Values(BuiltInFolder{"Songs", "AudioClips", -16, -1, false},
                                           BuiltInFolder{"OneShots", "sounds/MainNotes", -20, -3, true}),
                         [](const ::testing::TestParamInfo<BuiltInFolder>& info) { return info.param.name; });

}  // namespace
}  // namespace keyfall::tools
