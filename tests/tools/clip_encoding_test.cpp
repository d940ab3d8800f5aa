#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/audio/clip_decoder.h"
#include "tools/mp3_encoder.h"

namespace keyfall::tools {
namespace {

TEST(Mp3EncoderTest, Probe) {
    std::vector<float> mono(44100 * 3, 0.0f);
    std::vector<int> starts = {22050, 44100, 70000, 100000};
    for (int s : starts) {
        for (int i = 0; i < 4000; ++i) mono[s + i] = 0.5f * std::sin(i * 0.06f);
    }
    Bytes mp3 = encodeMp3(mono);
    auto clip = audio::decodeClip("probe", mp3);
    auto samples = clip->samples();
    std::printf("frames in %zu out %zu\n", mono.size(), clip->frames());
    for (int s : starts) {
        for (std::size_t f = s - 3000; f < static_cast<std::size_t>(s + 3000); ++f) {
            if (std::fabs((*samples)[2 * f]) > 0.01f) {
                std::printf("start %d found %zu\n", s, f);
                break;
            }
        }
    }
}

}  // namespace
}  // namespace keyfall::tools
