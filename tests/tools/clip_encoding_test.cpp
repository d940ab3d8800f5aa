/*
 * Encodes tone bursts placed at known frames, decodes them with the game's clip decoder and checks
 * that they come back where they were. MP3 is held to two frames and OGG to a window around each
 * attack, both in mono; a test run once per encoder then checks that stereo channels stay apart.
 * The bursts come from one helper, which needs 3000 frames of room after each start.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <span>
#include <vector>

#include "platform/audio/clips/clip_decoder.h"
#include "tests/tools/onsets.h"
#include "tools/audio/mp3_encoder.h"
#include "tools/audio/ogg_encoder.h"

namespace keyfall::tools {
namespace {

// Short tone bursts at known frames, with silence between.
std::vector<float> bursts(const std::vector<std::size_t>& starts, std::size_t frames) {
    std::vector<float> mono(frames, 0.0f);
    for (std::size_t start : starts) {
        // Counting from i + 1 makes the first frame sound at once: 0.5 * sin(0.2) is about 0.099,
        // well over the 0.02 that the MP3 test listens for.
        for (std::size_t i = 0; i < 3000; ++i) mono[start + i] = 0.5f * std::sin(0.2f * static_cast<float>(i + 1));
    }
    return mono;
}

// The game decodes clips with SDL_mixer; the encoder's delay must not move the notes in what it hears.
TEST(ClipEncodingTest, Mp3DecodesToTheSamplesThatWentIn) {
    const std::vector<std::size_t> starts = {441, 22050, 44100, 70001, 100003};
    const std::vector<float> mono = bursts(starts, 3 * 44100);
    const auto clip = audio::decodeClip("bursts", encodeMp3(mono, 44100, 1));
    EXPECT_EQ(clip->frames(), mono.size());
    const std::vector<float> decoded = clip->stereoSamples();
    for (std::size_t start : starts) {
        // The scan starts 2000 frames early, or at 0 for the burst at 441, so a burst that comes
        // too soon is caught as well as a late one.
        std::size_t first = start > 2000 ? start - 2000 : 0;
        while (std::fabs(decoded[2 * first]) < 0.02f) ++first;
        // The frames are unsigned, so the smaller is taken from the larger; otherwise an early
        // burst would wrap to a huge number.
        EXPECT_LE(first > start ? first - start : start - first, 2u) << "burst at " << start;
    }
}

TEST(ClipEncodingTest, OggDecodesWithItsBurstsInPlace) {
    const std::vector<std::size_t> starts = {2000, 11025, 30000};
    const std::vector<float> mono = bursts(starts, 44100);
    const auto clip = audio::decodeClip("bursts", encodeOgg(mono, 44100, 1));
    EXPECT_EQ(clip->frames(), mono.size());
    const testing::Attacks attacks(clip->stereoSamples(), 2);
    // Vorbis spreads a hard attack over a few milliseconds, but moves nothing.
    for (std::size_t start : starts) {
        EXPECT_TRUE(attacks.near(static_cast<long>(start), 256)) << start;
        // 1500 frames on is the middle of the burst, loud but without an attack; it shows that the
        // measure can also say no.
        EXPECT_FALSE(attacks.near(static_cast<long>(start) + 1500, 256)) << start;
    }
}

// The test clips are stereo: each channel's sound must come back in that channel, where it was.
struct StereoEncoder {
    const char* name;
    std::function<Bytes(std::span<const float>, int, int)> encode;

    // GoogleTest finds this by argument lookup and prints the encoder's name for the parameter.
    friend void PrintTo(const StereoEncoder& e, std::ostream* os) { *os << e.name; }
};

class StereoEncodingTest : public ::testing::TestWithParam<StereoEncoder> {};

TEST_P(StereoEncodingTest, KeepsEachChannelApart) {
    // The four bursts do not overlap, so while one channel sounds the other is silent on the way
    // in.
    const std::vector<float> left = bursts({2000, 20000}, 44100);
    const std::vector<float> right = bursts({11000, 30000}, 44100);
    std::vector<float> stereo;
    for (std::size_t f = 0; f < left.size(); ++f) stereo.insert(stereo.end(), {left[f], right[f]});

    const auto clip = audio::decodeClip("stereo", GetParam().encode(stereo, 44100, 2));
    ASSERT_EQ(clip->frames(), left.size());
    const std::vector<float> decoded = clip->stereoSamples();
    auto rms = [&](std::size_t start, std::size_t channel) {
        double sum = 0;
        for (std::size_t f = start; f < start + 3000; ++f) sum += decoded[2 * f + channel] * decoded[2 * f + channel];
        return std::sqrt(sum / 3000);
    };
    for (std::size_t start : {2000u, 20000u}) {
        // A sine of amplitude 0.5 has an RMS of about 0.35, so 0.2 leaves room for coding loss,
        // while 0.05 on the other side allows for little leakage.
        EXPECT_GT(rms(start, 0), 0.2) << "left burst at " << start;
        EXPECT_LT(rms(start, 1), 0.05) << "left burst heard on the right at " << start;
    }
    for (std::size_t start : {11000u, 30000u}) {
        EXPECT_GT(rms(start, 1), 0.2) << "right burst at " << start;
        EXPECT_LT(rms(start, 0), 0.05) << "right burst heard on the left at " << start;
    }
}

INSTANTIATE_TEST_SUITE_P(Encoders, StereoEncodingTest,
                         ::testing::Values(StereoEncoder{"Mp3", encodeMp3}, StereoEncoder{"Ogg", encodeOgg}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace keyfall::tools
