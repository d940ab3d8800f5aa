#include "tools/loudness.h"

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
#include "tests/tools/loudness_meter.h"
#include "tools/clip_codecs.h"
#include "tools/peak_limiter.h"

namespace keyfall::tools {
namespace {

using testing::measureHeard;

constexpr int rate = 44100;

// One second of a 220 Hz tone at `level`, with a ten-millisecond burst at `burstLevel` where asked.
std::vector<float> toneWithBurst(float level, float burstLevel, std::optional<std::size_t> burstAt) {
    std::vector<float> samples(rate);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const bool burst = burstAt && i >= *burstAt && i < *burstAt + rate / 100;
        samples[i] =
            (burst ? burstLevel : level) * static_cast<float>(std::sin(2 * M_PI * 220 * static_cast<double>(i) / rate));
    }
    return samples;
}

std::vector<float> bothSides(const std::vector<float>& mono) {
    std::vector<float> mixed;
    for (float sample : mono) mixed.insert(mixed.end(), {sample, sample});
    return mixed;
}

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
        const std::vector<float> original = toneWithBurst(0.2f, 0.8f, c.burstAt);
        std::vector<float> limited = original;
        const float smallest = limitPeaks(limited, ceiling, rate, shape);

        EXPECT_LE(peakOf(limited), ceiling * 1.000001f);
        EXPECT_NEAR(smallest, ceiling / 0.8f, 0.01f) << "no more taken off than the burst needs";
        std::optional<float> lastGain;
        for (std::size_t i = 0; i < original.size(); ++i) {
            if (std::fabs(original[i]) < 1e-3f) continue;
            const float gain = limited[i] / original[i];
            ASSERT_GT(gain, 0) << "sample " << i << " changed sign";
            ASSERT_LE(gain, 1.000001f) << i;
            // No step in the gain, so no clipped edges: it moves at most an even ramp over the look-ahead.
            if (lastGain) {
                ASSERT_LE(std::fabs(gain - *lastGain), 1.0f / static_cast<float>(lookAhead) + 1e-4f) << i;
            }
            lastGain = gain;
        }
        if (*c.burstAt > 3 * lookAhead) {
            const std::size_t before = *c.burstAt - 2 * lookAhead;
            EXPECT_TRUE(
                std::equal(original.begin(), original.begin() + static_cast<std::ptrdiff_t>(before), limited.begin()))
                << "the tone before the burst's look-ahead is untouched";
        }
    }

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
    const LoudnessTarget target{-16, -1};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<float> samples = toneWithBurst(0.01f, 0.1f, c.burstAt);
        const Normalised done = normaliseLoudness(samples, rate, target);
        const testing::HeardLoudness heard = measureHeard(bothSides(samples));
        EXPECT_NEAR(heard.integratedLufs, -16, 0.15);
        EXPECT_LE(heard.truePeakDbfs, -1 + 0.05);
        EXPECT_EQ(done.limitedDb > 0, c.limited);
    }

    std::vector<float> silence(rate, 0.0f);
    normaliseLoudness(silence, rate, target);
    EXPECT_EQ(peakOf(silence), 0.0f);
}

// Files of raw floats, made by an encoder that changes what it is given as `change` says.
Codec rawCodec(float (*change)(float)) {
    return {[change](std::span<const float> mono) {
                Bytes file(mono.size() * sizeof(float));
                for (std::size_t i = 0; i < mono.size(); ++i) {
                    const float changed = change(mono[i]);
                    std::memcpy(file.data() + i * sizeof(float), &changed, sizeof(float));
                }
                return file;
            },
            [](const Bytes& file) {
                std::vector<float> mono(file.size() / sizeof(float));
                std::memcpy(mono.data(), file.data(), file.size());
                return mono;
            }};
}

TEST(Loudness, TheFileMeetsTheTargetWhateverItsEncoderDoesToTheLevelAndThePeaks) {
    struct Case {
        const char* name;
        float (*change)(float);
    };
    const Case cases[] = {
        {"half a decibel quieter", [](float s) { return s * 0.944f; }},
        {"loud peaks made louder", [](float s) { return s * (1 + 0.3f * std::fabs(s)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<float> samples = toneWithBurst(0.01f, 0.1f, rate / 2);
        const Codec codec = rawCodec(c.change);
        const testing::HeardLoudness heard =
            measureHeard(bothSides(codec.decode(encodeAtLoudness(samples, rate, codec, {-16, -1}))));
        EXPECT_NEAR(heard.integratedLufs, -16, 0.25);
        EXPECT_LE(heard.truePeakDbfs, -1);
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
        auto calls = std::make_shared<int>(0);
        const Codec exact = rawCodec([](float s) { return s; });
        const Codec swinging{[calls, exact, swing = c.swingDb](std::span<const float> mono) {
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
                if (t % 2 == 0 && (together[t].empty() || mine != alone)) together[t] = mine;
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    for (std::size_t t = 0; t < together.size(); t += 2) EXPECT_EQ(together[t], alone) << "thread " << t;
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
