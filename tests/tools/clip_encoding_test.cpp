#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/audio/clip_decoder.h"
#include "tests/tools/onsets.h"
#include "tools/mp3_encoder.h"
#include "tools/ogg_encoder.h"

namespace keyfall::tools {
namespace {

// Short tone bursts at known frames, with silence between.
std::vector<float> bursts(const std::vector<std::size_t>& starts, std::size_t frames) {
    std::vector<float> mono(frames, 0.0f);
    for (std::size_t start : starts) {
        for (std::size_t i = 0; i < 3000; ++i) mono[start + i] = 0.5f * std::sin(0.2f * static_cast<float>(i + 1));
    }
    return mono;
}

// The game decodes clips with SDL_mixer; the encoder's delay must not move the notes in what it hears.
TEST(ClipEncodingTest, Mp3DecodesToTheSamplesThatWentIn) {
    const std::vector<std::size_t> starts = {441, 22050, 44100, 70001, 100003};
    const std::vector<float> mono = bursts(starts, 3 * 44100);
    const auto clip = audio::decodeClip("bursts", encodeMp3(mono));
    EXPECT_EQ(clip->frames(), mono.size());
    const std::vector<float>& decoded = *clip->samples();
    for (std::size_t start : starts) {
        std::size_t first = start > 2000 ? start - 2000 : 0;
        while (std::fabs(decoded[2 * first]) < 0.02f) ++first;
        EXPECT_LE(first > start ? first - start : start - first, 2u) << "burst at " << start;
    }
}

TEST(ClipEncodingTest, OggDecodesWithItsBurstsInPlace) {
    const std::vector<std::size_t> starts = {2000, 11025, 30000};
    const std::vector<float> mono = bursts(starts, 44100);
    const auto clip = audio::decodeClip("bursts", encodeOgg(mono));
    EXPECT_EQ(clip->frames(), mono.size());
    const testing::Attacks attacks(*clip->samples(), 2);
    // Vorbis spreads a hard attack over a few milliseconds, but moves nothing.
    for (std::size_t start : starts) {
        EXPECT_TRUE(attacks.near(static_cast<long>(start), 256)) << start;
        EXPECT_FALSE(attacks.near(static_cast<long>(start) + 1500, 256)) << start;
    }
}

}  // namespace
}  // namespace keyfall::tools
