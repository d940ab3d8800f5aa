/*
 * Plays out the loss of an audio device by pushing made-up SDL events through the real queue into
 * the sound output. The order under test is the game's: an event is noticed, the loss is reported,
 * and then the device is replaced and the change told as an input event. A callback counter in the
 * mixer's clock shows whether a device is really pulling sound.
 */
#include "platform/sdl/sound/sound_output.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/audio/mixer/mixer.h"

namespace keyfall::sdl {
namespace {

using namespace std::chrono_literals;

// A mixer whose clock counts the device's callbacks.
struct CountedMixer {
    // Atomic because the device's thread counts while the test's thread reads.
    std::atomic<int> callbacks = 0;
    // The clock captures this object's address, so the object has to stay where it was made.
    audio::Mixer mixer{[this] {
        ++callbacks;
        return std::chrono::steady_clock::now();
    }};

    // Waits, within a generous bound, for the device to call again.
    bool calledAgain() {
        // Counting from here means callbacks made before the call, such as those of a device since
        // replaced, prove nothing.
        const int before = callbacks;
        for (auto until = std::chrono::steady_clock::now() + 30s; std::chrono::steady_clock::now() < until;) {
            if (callbacks > before) return true;
            std::this_thread::sleep_for(1ms);
        }
        return false;
    }
};

SDL_Event deviceEvent(Uint32 type, Uint32 which, Uint8 capture) {
    SDL_Event event{};
    event.adevice.type = type;
    event.adevice.which = which;
    event.adevice.iscapture = capture;
    return event;
}

// Events pass through SDL's queue, as the window's loop takes them.
void deliver(SoundOutput& sound, SDL_Event event) {
    // SDL returns 1 for a queued event, 0 for a filtered one and a negative number for an error. A
    // failed assertion leaves this helper, not the test that called it.
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    for (SDL_Event polled; SDL_PollEvent(&polled);) sound.notice(polled);
}

class SoundOutputTest : public ::testing::Test {
protected:
    // The queue has to be up before an event is pushed. SDL counts subsystem starts, so the
    // matching quit in TearDown gives back just this one.
    void SetUp() override { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError(); }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }
};

TEST_F(SoundOutputTest, TheRemovedDeviceIsReplacedByTheDefaultOutputThatGoesOnPullingTheMixer) {
    CountedMixer counted;
    SoundOutput sound(counted.mixer);
    ASSERT_NE(sound.device().id(), 0u) << "the opened device is known by its id";
    ASSERT_TRUE(counted.calledAgain());
    EXPECT_FALSE(sound.lost()) << "a playing device is kept";
    EXPECT_FALSE(sound.replaceLost());

    deliver(sound, deviceEvent(SDL_AUDIODEVICEREMOVED, sound.device().id(), 0));
    EXPECT_TRUE(sound.lost());
    // Asking clears the report but not the pending replacement, which replaceLost still carries
    // out below.
    EXPECT_FALSE(sound.lost()) << "told once";
    EXPECT_EQ(sound.reopens(), 0) << "the game hears of the loss before the device is replaced";
    std::optional<engine::InputEvent> told = sound.replaceLost();
    ASSERT_TRUE(told);
    EXPECT_EQ(told->type, engine::InputEvent::Type::SoundOutputChanged);
    // The text is the new device's name, or empty when the output fell back to the dummy driver.
    EXPECT_EQ(told->text, sound.device().fellBack() ? "" : sound.device().name());
    EXPECT_EQ(sound.reopens(), 1);
    EXPECT_FALSE(sound.device().stopped());
    EXPECT_TRUE(counted.calledAgain()) << "the new output plays the same mixer";
    EXPECT_FALSE(sound.lost());
    EXPECT_FALSE(sound.replaceLost()) << "one removal, one reopening";

    deliver(sound, deviceEvent(SDL_AUDIODEVICEREMOVED, sound.device().id(), 0));
    EXPECT_TRUE(sound.lost()) << "the replacement is watched in its turn";
    EXPECT_TRUE(sound.replaceLost());
    EXPECT_EQ(sound.reopens(), 2);
}

TEST_F(SoundOutputTest, TheReplacementRunsAtTheRateAskedForAndTheMixerFollowsIt) {
    CountedMixer counted;
    SoundOutput sound(counted.mixer, 48000);
    // Moves the mixer off 48000 by hand, so finding 48000 again at the end shows that the
    // reopening set it.
    counted.mixer.setOutputRate(44100);
    deliver(sound, deviceEvent(SDL_AUDIODEVICEREMOVED, sound.device().id(), 0));
    ASSERT_TRUE(sound.lost());
    ASSERT_TRUE(sound.replaceLost());
    EXPECT_EQ(sound.device().rate(), 48000);
    EXPECT_EQ(counted.mixer.outputRate(), 48000);
}

struct KeptCase {
    const char* name;
    Uint32 type;
    Uint32 idOffset;  // added to the opened device's id
    Uint8 capture;
};

void PrintTo(const KeptCase& c, std::ostream* os) { *os << c.name; }

class DeviceKept : public SoundOutputTest, public ::testing::WithParamInterface<KeptCase> {};

TEST_P(DeviceKept, ByEventsAboutOtherDevices) {
    const KeptCase& c = GetParam();
    CountedMixer counted;
    SoundOutput sound(counted.mixer);
    deliver(sound, deviceEvent(c.type, sound.device().id() + c.idOffset, c.capture));
    EXPECT_FALSE(sound.lost());
    EXPECT_FALSE(sound.replaceLost());
    EXPECT_EQ(sound.reopens(), 0);
}

// Each case differs from a real loss in one field: the id, the capture flag or the event type.
INSTANTIATE_TEST_SUITE_P(SoundOutput, DeviceKept,
                         ::testing::Values(KeptCase{"AnotherOutputRemoved", SDL_AUDIODEVICEREMOVED, 1, 0},
                                           KeptCase{"ARecordingDeviceRemoved", SDL_AUDIODEVICEREMOVED, 0, 1},
                                           KeptCase{"ADeviceAdded", SDL_AUDIODEVICEADDED, 0, 0}),
                         [](const ::testing::TestParamInfo<KeptCase>& info) { return info.param.name; });

}  // namespace
}  // namespace keyfall::sdl
