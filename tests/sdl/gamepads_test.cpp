// A virtual gamepad plugged into SDL, its buttons pressed as a player's would be: the game controller
// is opened as it arrives, its buttons reach the engine as keys, and it is closed as it goes.

#include "platform/sdl/input/gamepads.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/input/event_translator.h"

namespace keyfall::sdl {
namespace {

using engine::InputEvent;
using engine::Key;

class GamepadsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError(); }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

    // The keys the engine hears from SDL's queue, as the window's loop takes them.
    std::vector<Key> pump(Gamepads& gamepads) {
        SDL_GameControllerUpdate();
        std::vector<Key> keys;
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (gamepads.notice(event)) continue;
            if (auto input = translator.translate(event, 400, 800)) {
                keys.push_back(input->type == InputEvent::Type::KeyDown ? input->key : Key::Unknown);
            }
        }
        return keys;
    }

    EventTranslator translator;
};

TEST_F(GamepadsTest, AVirtualPadIsOpenedAsItArrivesAndItsButtonsAreKeysUntilItGoes) {
    Gamepads gamepads;
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
    EXPECT_TRUE(pump(gamepads).empty());
    ASSERT_EQ(gamepads.count(), 1);
    SDL_Joystick* stick = SDL_JoystickFromInstanceID(id);
    ASSERT_NE(stick, nullptr);

    ASSERT_EQ(SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED), 0) << SDL_GetError();
    EXPECT_EQ(pump(gamepads), (std::vector<Key>{Key::PadA}));
    ASSERT_EQ(SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, SDL_RELEASED), 0);
    ASSERT_EQ(SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_PRESSED), 0);
    ASSERT_EQ(SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_START, SDL_PRESSED), 0);
    EXPECT_EQ(pump(gamepads), (std::vector<Key>{Key::Unknown, Key::PadStart, Key::PadLeft}))
        << "A's release, then Start and the d-pad in SDL's order of buttons";

    ASSERT_EQ(SDL_JoystickDetachVirtual(index), 0) << SDL_GetError();
    pump(gamepads);
    EXPECT_EQ(gamepads.count(), 0);
}

}  // namespace
}  // namespace keyfall::sdl
