#include "platform/sdl/sdl_audio_device.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>

#include "platform/audio/clip_decoder.h"
#include "platform/audio/mixer.h"
#include "tests/audio/fixtures/encoders.h"

namespace keyfall::sdl {
namespace {

using audio::decodeClip;
using audio::Mixer;

using namespace std::chrono_literals;

// A mixer whose clock reports the first device callback; nothing here waits for a length of time,
// only (with a generous bound) for the device thread to call.
class CalledBack {
public:
    Mixer::Clock clock() {
        return [this] {
            std::call_once(once_, [this] { called_.set_value(); });
            return std::chrono::steady_clock::now();
        };
    }
    bool arrives() { return called_.get_future().wait_for(30s) == std::future_status::ready; }

private:
    std::once_flag once_;
    std::promise<void> called_;
};

Bytes shortWav() { return audio::testing::encodeWav(audio::testing::sine(440, 0.1, 44100, 2), 44100, 2); }

TEST(AudioDevice, PullsTheMixerFromTheDeviceOrTheDummyDriver) {
    CalledBack calledBack;
    Mixer mixer(calledBack.clock());
    AudioDevice device(mixer);
    EXPECT_FALSE(device.driver().empty());
    RecordProperty("driver", device.driver());
    if (device.fellBack()) {
        EXPECT_EQ(device.driver(), "dummy");
    } else {
        EXPECT_TRUE(device.fallbackReason().empty());
    }
    EXPECT_TRUE(calledBack.arrives());
    EXPECT_EQ(decodeClip("tone", shortWav())->frames(), 4410u) << "decoding goes on through the device's output";
}

TEST(AudioDevice, TakesOverFromDecodingAndHandsBackWhenClosed) {
    EXPECT_EQ(decodeClip("before", shortWav())->frames(), 4410u);
    {
        CalledBack calledBack;
        Mixer mixer(calledBack.clock());
        AudioDevice device(mixer);
        EXPECT_TRUE(calledBack.arrives());
    }
    EXPECT_EQ(decodeClip("after", shortWav())->frames(), 4410u);
    Mixer mixer;
    AudioDevice reopened(mixer);
    EXPECT_FALSE(reopened.driver().empty());
}

}  // namespace
}  // namespace keyfall::sdl
