#include "own_music/loudness_gain.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/audio/fixtures/encoders.h"
#include "tests/own_music/fixtures/synth_song.h"

namespace keyfall::own_music {
namespace {

std::vector<float> scaled(std::vector<float> samples, double gainDb) {
    const auto factor = static_cast<float>(std::pow(10.0, gainDb / 20));
    for (float& sample : samples) sample *= factor;
    return samples;
}

struct LoudnessCase {
    const char* name;
    std::vector<float> samples;
    int channels;
    bool peakBound;  // the ceiling, not the target loudness, sets the gain
};

class Loudness : public ::testing::TestWithParam<LoudnessCase> {};

// After the gain, the song measures -16 LUFS unless that would put its true peak over -1 dBFS, in
// which case its true peak sits at -1 dBFS and it is quieter.
TEST_P(Loudness, TheGainReachesTheTargetWithoutPassingTheCeiling) {
    const LoudnessCase& c = GetParam();
    const LoudnessGain before = measureLoudnessGain(c.samples, c.channels, 44100);
    const LoudnessGain after = measureLoudnessGain(scaled(c.samples, before.gainDb), c.channels, 44100);
    EXPECT_LE(after.truePeakDbfs, peakCeilingDbfs + 0.05);
    if (c.peakBound) {
        EXPECT_NEAR(after.truePeakDbfs, peakCeilingDbfs, 0.05);
        EXPECT_LT(after.integratedLufs, targetLufs - 0.5);
    } else {
        EXPECT_NEAR(after.integratedLufs, targetLufs, 0.05);
    }
}

std::vector<float> spiky() {
    // A quiet hum with one full-scale click a second: loudness needs a large gain the click cannot take.
    std::vector<float> samples = audio::testing::sine(220, 10, 44100, 1, 0.01f);
    for (std::size_t i = 0; i < samples.size(); i += 44100) samples[i] = 0.9f;
    return samples;
}

INSTANTIATE_TEST_SUITE_P(
    Songs, Loudness,
    ::testing::Values(LoudnessCase{"quiet_mono_tone", audio::testing::sine(440, 10, 44100, 1, 0.03f), 1, false},
                      LoudnessCase{"song_with_sharp_drums", scaled(testing::synthesiseSong(3, 15).mono, -20), 1, true},
                      LoudnessCase{"loud_stereo_tone", audio::testing::sine(440, 10, 44100, 2, 0.3f), 2, false},
                      LoudnessCase{"quiet_with_clicks", spiky(), 1, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Loudness, SilenceGetsNoGain) {
    const LoudnessGain gain = measureLoudnessGain(std::vector<float>(44100 * 5, 0.0f), 1, 44100);
    EXPECT_EQ(gain.gainDb, 0);
}

}  // namespace
}  // namespace keyfall::own_music
