/*
 * Opens audio devices and checks that the device thread pulls the mixer, that the mixer takes on
 * the device's rate, and that clip decoding follows that rate until the device closes. The mixer's
 * clock serves as the signal that a callback has come. The tests accept SDL's dummy driver, so
 * they also run on a machine without sound hardware.
 */
#include "platform/sdl/sound/sdl_audio_device.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>

#include "platform/audio/clips/clip_decoder.h"
#include "platform/audio/mixer/mixer.h"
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
    // The clock is read again and again, but a promise may be set just once, hence the call_once.
    // The returned function holds this object's address, so the object is declared before the
    // mixer and outlives it.
    Mixer::Clock clock() {
        return [this] {
            std::call_once(once_, [this] { called_.set_value(); });
            return std::chrono::steady_clock::now();
        };
    }
    // Call once per object: a second get_future on the same promise throws.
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
        EXPECT_EQ(device.rate(), 44100) << "the dummy driver names no rate of its own";
    } else {
        EXPECT_TRUE(device.fallbackReason().empty());
    }
    EXPECT_TRUE(calledBack.arrives());
    RecordProperty("rate", device.rate());
    EXPECT_EQ(mixer.outputRate(), device.rate());
    std::shared_ptr<audio::Clip> tone = decodeClip("tone", shortWav());
    EXPECT_EQ(tone->sampleRate(), device.rate()) << "decoding follows the device's rate";
    EXPECT_FLOAT_EQ(tone->length(), 0.1f);
}

// Clips are decoded at the device's rate while it is open, at 44100 Hz before and after.
TEST(AudioDevice, DecodingFollowsItsRateWhileOpen) {
    // 0.1 s at 44100 Hz is 4410 frames; a frame holds both channels, so stereo does not double the
    // count.
    EXPECT_EQ(decodeClip("before", shortWav())->frames(), 4410u);
    {
        // The block's end closes the device, which is what puts decoding back to 44100 Hz for the
        // clip after it.
        CalledBack calledBack;
        Mixer mixer(calledBack.clock());
        AudioDevice device(mixer, 48000);
        EXPECT_EQ(device.rate(), 48000);
        EXPECT_EQ(mixer.outputRate(), 48000);
        EXPECT_TRUE(calledBack.arrives());
        std::shared_ptr<audio::Clip> during = decodeClip("during", shortWav());
        EXPECT_EQ(during->sampleRate(), 48000);
        EXPECT_EQ(during->frames(), 4800u);
    }
    std::shared_ptr<audio::Clip> after = decodeClip("after", shortWav());
    EXPECT_EQ(after->sampleRate(), 44100);
    EXPECT_EQ(after->frames(), 4410u);
    Mixer mixer;
    AudioDevice reopened(mixer);
    EXPECT_FALSE(reopened.driver().empty());
}

}  // namespace
}  // namespace keyfall::sdl
