/*
 * Feeds hand-built SDL events to EventTranslator and compares the engine events that come out,
 * then asks switchesFullScreen about single key events. The small functions fill in an SDL_Event
 * for one kind of input, each Case lists events in the order they arrive, and one parameterised
 * test plays a case through a fresh translator. Order matters, because the expected results depend
 * on presses, hovering and pauses that came earlier in the case. Both lists are turned into text
 * before they are compared.
 */
#include "platform/sdl/input/event_translator.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace keyfall::sdl {
namespace {

using engine::InputEvent;
using engine::Key;
using Type = engine::InputEvent::Type;

// The screen of every case: 400 x 800 pixels, so a flipped y is easy to see.
constexpr int width = 400;
// SDL counts y downwards and the engine upwards, so y = 700 in an event is 800 - 700 = 100 in the
// expected one.
constexpr int height = 800;

// SDL_Event is a union whose members all begin with the type, so setting it through button also
// sets e.type. The zeroed start keeps unset fields at known values. which tells a real mouse from
// SDL_TOUCH_MOUSEID, the mouse events SDL makes up from touches.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.button.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}
SDL_Event mouseDown(int x, int y) { return mouseButton(SDL_MOUSEBUTTONDOWN, x, y); }
SDL_Event mouseUp(int x, int y) { return mouseButton(SDL_MOUSEBUTTONUP, x, y); }

// Motion with no button held is a hover. It reports finger 0 when nothing is pressed, but gives
// nothing while a touch holds that id: in MouseAndFingersShareIds the first motion vanishes, the
// press then takes id 1, and the next motion moves 1.
SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.motion.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// Touch positions are fractions of the window, not pixels: (0.25, 0.25) of 400 x 800 is x = 100
// and y = 800 - 200 = 600. In the wide window an x of 0.5 gives 500 - 275 = 225. A finger is known
// by its id together with its device, and the default device is simply one that is not
// SDL_MOUSE_TOUCHID.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 7) {
    SDL_Event e{};
    e.tfinger.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// No modifier is set, so a test that needs Alt adds it afterwards. A repeat other than 0 marks the
// events SDL sends while a key is held, which must not reach the engine as new presses.
SDL_Event key(Uint32 type, SDL_Keycode code, Uint8 repeat = 0) {
    SDL_Event e{};
    e.key.type = type;
    e.key.repeat = repeat;
    e.key.keysym.sym = code;
    return e;
}

SDL_Event padButton(Uint32 type, Uint8 button) {
    SDL_Event e{};
    e.cbutton.type = type;
    e.cbutton.which = 3;
    e.cbutton.button = button;
    e.cbutton.state = type == SDL_CONTROLLERBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    return e;
}
SDL_Event padDown(Uint8 button) { return padButton(SDL_CONTROLLERBUTTONDOWN, button); }

// Window events share the one type SDL_WINDOWEVENT, and what happened is in a second field. In
// OnePauseAndOneResume losing focus pauses, minimising and going to the background add nothing,
// restoring resumes, and the focus that follows adds nothing either.
SDL_Event window(Uint8 what) {
    SDL_Event e{};
    e.window.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

SDL_Event ofType(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

// The event holds a fixed array, not a pointer, so the text is copied in; a longer one would be
// cut short but still end in a null.
SDL_Event typed(const char* text) {
    SDL_Event e{};
    e.text.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, text, sizeof e.text.text);
    return e;
}

// Only preciseY is filled, since the integer y could not hold 1.5 lines. A flipped direction means
// SDL's sign is reversed, so 1.5 is expected as -1.5. The pointer's place travels in the event and
// decides whether the scroll falls in the column.
SDL_Event wheel(float lines, int x, int y, Uint32 direction = SDL_MOUSEWHEEL_NORMAL) {
    SDL_Event e{};
    e.wheel.type = SDL_MOUSEWHEEL;
    e.wheel.preciseY = lines;
    e.wheel.direction = direction;
    e.wheel.mouseX = x;
    e.wheel.mouseY = y;
    return e;
}

// Makes events comparable and readable in a failure. Only the fields written here are compared, so
// a new field of InputEvent goes unchecked until it is added. Streams round to six digits, which
// hides float noise in positions such as 0.9f * 1000 - 275.
std::string describe(const InputEvent& e) {
    std::ostringstream out;
    out << "type " << static_cast<int>(e.type) << " finger " << e.finger << " at " << e.position.x << ","
        << e.position.y << " key " << static_cast<int>(e.key) << " text '" << e.text << "' scroll " << e.scroll;
    return out.str();
}

// A landscape window of 1000 x 800 pixels: the game's column is 450 pixels wide, from x = 275 to 725.
constexpr int wideWidth = 1000;
// The column leaves 1000 - 450 = 550 pixels, half on each side. Its last pixel is columnLeft +
// 449, so columnLeft + 450 is already in the right bar.
constexpr int columnLeft = 275;

// The name becomes part of the test's name, so it must be unique and hold no spaces or
// punctuation. An event that should be ignored has no entry in expected. windowWidth comes last
// with a default so that only the cases with bars give it.
struct Case {
    std::string name;
    std::vector<SDL_Event> events;
    std::vector<InputEvent> expected;
    int windowWidth = width;
};
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class Translation : public ::testing::TestWithParam<Case> {};

TEST_P(Translation, GivesTheEngineItsEvents) {
    EventTranslator translator;
    std::vector<std::string> got;
    for (const SDL_Event& event : GetParam().events) {
        if (auto input = translator.translate(event, GetParam().windowWidth, height)) got.push_back(describe(*input));
    }
    std::vector<std::string> expected;
    for (const InputEvent& event : GetParam().expected) expected.push_back(describe(event));
    EXPECT_EQ(got, expected);
}

// Finger ids are reused from the lowest: 900 takes 0 and 901 takes 1, 900 lets go, 902 gets 0 and
// 903 gets 2. With bars, where a press begins decides its fate. One that starts in a bar gives
// nothing up to its release, while one that starts in the column is followed outside it with
// positions past its sides, such as 999 - 275 = 724 or 10 - 275 = -265. A hovering mouse that goes
// into a bar or out of the window gives a single pointerLeave, and a pressed one gives none.
INSTANTIATE_TEST_SUITE_P(
    Events, Translation,
    ::testing::Values(
        Case{"LeftButtonIsFingerZeroWithYUp",
             {mouseDown(10, 700), mouseMotion(20, 600), mouseUp(30, 500)},
             {InputEvent::pointerDown(0, {10, 100}), InputEvent::pointerMove(0, {20, 200}),
              InputEvent::pointerUp(0, {30, 300})}},
        Case{"OtherButtonsAndUnmatchedReleasesAreIgnored",
             {mouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT), mouseUp(5, 5)},
             {}},
        Case{"MouseEventsMadeFromTouchesAreIgnored",
             {mouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
              mouseMotion(6, 6, SDL_TOUCH_MOUSEID),
              mouseButton(SDL_MOUSEBUTTONUP, 5, 5, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)},
             {}},
        Case{"TouchesMadeFromTheMouseAreIgnored",
             {finger(SDL_FINGERDOWN, 0, 0.5f, 0.5f, SDL_MOUSE_TOUCHID),
              finger(SDL_FINGERUP, 0, 0.5f, 0.5f, SDL_MOUSE_TOUCHID)},
             {}},
        Case{"TouchPositionsAreScaledToPixels",
             {finger(SDL_FINGERDOWN, 1234, 0.25f, 0.25f), finger(SDL_FINGERMOTION, 1234, 0.5f, 0.75f),
              finger(SDL_FINGERUP, 1234, 1, 1)},
             {InputEvent::pointerDown(0, {100, 600}), InputEvent::pointerMove(0, {200, 200}),
              InputEvent::pointerUp(0, {400, 0})}},
        Case{
            "FingersTakeTheLowestFreeId",
            {finger(SDL_FINGERDOWN, 900, 0, 0), finger(SDL_FINGERDOWN, 901, 0, 0), finger(SDL_FINGERUP, 900, 0, 0),
             finger(SDL_FINGERDOWN, 902, 0, 0), finger(SDL_FINGERMOTION, 901, 0, 0), finger(SDL_FINGERDOWN, 903, 0, 0)},
            {InputEvent::pointerDown(0, {0, 800}), InputEvent::pointerDown(1, {0, 800}),
             InputEvent::pointerUp(0, {0, 800}), InputEvent::pointerDown(0, {0, 800}),
             InputEvent::pointerMove(1, {0, 800}), InputEvent::pointerDown(2, {0, 800})}},
        Case{"SameFingerIdOnAnotherDeviceIsAnotherFinger",
             {finger(SDL_FINGERDOWN, 1, 0, 0, 1), finger(SDL_FINGERDOWN, 1, 0, 0, 2)},
             {InputEvent::pointerDown(0, {0, 800}), InputEvent::pointerDown(1, {0, 800})}},
        Case{"UnknownFingersAreIgnored", {finger(SDL_FINGERMOTION, 5, 0, 0), finger(SDL_FINGERUP, 5, 0, 0)}, {}},
        Case{"MouseAndFingersShareIds",
             {finger(SDL_FINGERDOWN, 900, 0, 0), mouseMotion(0, 0), mouseDown(0, 0), mouseMotion(0, 100)},
             {InputEvent::pointerDown(0, {0, 800}), InputEvent::pointerDown(1, {0, 800}),
              InputEvent::pointerMove(1, {0, 700})}},
        Case{"KeysWithoutRepeats",
             {key(SDL_KEYDOWN, SDLK_d), key(SDL_KEYDOWN, SDLK_d, 1), key(SDL_KEYUP, SDLK_d), key(SDL_KEYDOWN, SDLK_F5),
              key(SDL_KEYDOWN, SDLK_3), key(SDL_KEYDOWN, SDLK_k), key(SDL_KEYDOWN, SDLK_l), key(SDL_KEYDOWN, SDLK_0),
              key(SDL_KEYDOWN, SDLK_p), key(SDL_KEYDOWN, SDLK_SEMICOLON)},
             {InputEvent::keyDown(Key::D), InputEvent::keyUp(Key::D), InputEvent::keyDown(Key::Num3),
              InputEvent::keyDown(Key::K), InputEvent::keyDown(static_cast<Key>('l')),
              InputEvent::keyDown(static_cast<Key>('0')), InputEvent::keyDown(Key::P)}},
        Case{"EscapeAndAndroidBackAreTheBackKey",
             {key(SDL_KEYDOWN, SDLK_ESCAPE), key(SDL_KEYDOWN, SDLK_AC_BACK), key(SDL_KEYDOWN, SDLK_KP_ENTER)},
             {InputEvent::keyDown(Key::Escape), InputEvent::keyDown(Key::Escape), InputEvent::keyDown(Key::Return)}},
        Case{"F1IsTheHelpKey",
             {key(SDL_KEYDOWN, SDLK_F1), key(SDL_KEYUP, SDLK_F1)},
             {InputEvent::keyDown(Key::F1), InputEvent::keyUp(Key::F1)}},
        Case{"GamepadFaceButtonsAndDpadAreKeysDownAndUp",
             {padDown(SDL_CONTROLLER_BUTTON_A), padButton(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_A),
              padDown(SDL_CONTROLLER_BUTTON_B), padDown(SDL_CONTROLLER_BUTTON_X), padDown(SDL_CONTROLLER_BUTTON_Y),
              padDown(SDL_CONTROLLER_BUTTON_DPAD_UP), padDown(SDL_CONTROLLER_BUTTON_DPAD_DOWN),
              padDown(SDL_CONTROLLER_BUTTON_DPAD_LEFT),
              padButton(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_DPAD_RIGHT)},
             {InputEvent::keyDown(Key::PadA), InputEvent::keyUp(Key::PadA), InputEvent::keyDown(Key::PadB),
              InputEvent::keyDown(Key::PadX), InputEvent::keyDown(Key::PadY), InputEvent::keyDown(Key::PadUp),
              InputEvent::keyDown(Key::PadDown), InputEvent::keyDown(Key::PadLeft), InputEvent::keyUp(Key::PadRight)}},
        Case{"GamepadStartAndBackAreKeysAndItsOtherButtonsAreIgnored",
             {padDown(SDL_CONTROLLER_BUTTON_START), padDown(SDL_CONTROLLER_BUTTON_BACK),
              padDown(SDL_CONTROLLER_BUTTON_LEFTSHOULDER), padDown(SDL_CONTROLLER_BUTTON_GUIDE),
              padDown(SDL_CONTROLLER_BUTTON_LEFTSTICK), padDown(SDL_CONTROLLER_BUTTON_INVALID)},
             {InputEvent::keyDown(Key::PadStart), InputEvent::keyDown(Key::PadBack)}},
        Case{"GamepadsComingAndGoingAreNoInput",
             {ofType(SDL_CONTROLLERDEVICEADDED), ofType(SDL_CONTROLLERDEVICEREMOVED), ofType(SDL_JOYBUTTONDOWN)},
             {}},
        Case{"TypedText", {typed("é!")}, {InputEvent::typed("é!")}},
        Case{"WheelScrollsAtTheMouse",
             {wheel(2, 50, 700), wheel(1.5f, 0, 0, SDL_MOUSEWHEEL_FLIPPED), wheel(0, 0, 0)},
             {InputEvent::scrolled(2, {50, 100}), InputEvent::scrolled(-1.5f, {0, 800})}},
        Case{"OnePauseAndOneResume",
             {window(SDL_WINDOWEVENT_FOCUS_GAINED), window(SDL_WINDOWEVENT_FOCUS_LOST),
              window(SDL_WINDOWEVENT_MINIMIZED), ofType(SDL_APP_WILLENTERBACKGROUND), window(SDL_WINDOWEVENT_RESTORED),
              window(SDL_WINDOWEVENT_FOCUS_GAINED)},
             {InputEvent::pause(), InputEvent::resume()}},
        Case{"AppLifecyclePausesAndResumes",
             {ofType(SDL_APP_WILLENTERBACKGROUND), ofType(SDL_APP_DIDENTERFOREGROUND)},
             {InputEvent::pause(), InputEvent::resume()}},
        Case{"LandscapeClickIsMeasuredFromTheColumn",
             {mouseDown(columnLeft + 10, 700), mouseUp(columnLeft + 449, 799)},
             {InputEvent::pointerDown(0, {10, 100}), InputEvent::pointerUp(0, {449, 1})},
             wideWidth},
        Case{"ClicksInTheBarsAreNothing",
             {mouseDown(columnLeft - 1, 700), mouseUp(columnLeft - 1, 700), mouseDown(columnLeft + 450, 10),
              mouseMotion(columnLeft + 460, 20), mouseUp(columnLeft + 450, 10)},
             {},
             wideWidth},
        Case{"APressInTheColumnIsFollowedIntoABarUntilLetGo",
             {mouseDown(columnLeft + 400, 400), mouseMotion(wideWidth - 1, 400), mouseUp(wideWidth - 1, 300),
              mouseMotion(wideWidth - 1, 300)},
             {InputEvent::pointerDown(0, {400, 400}), InputEvent::pointerMove(0, {724, 400}),
              InputEvent::pointerUp(0, {724, 500})},
             wideWidth},
        Case{"HoverAndWheelInTheBarsAreNothing",
             {mouseMotion(10, 100), wheel(1, 10, 100), wheel(1, columnLeft + 450, 100), mouseMotion(columnLeft, 100),
              wheel(-3, columnLeft + 5, 100)},
             {InputEvent::pointerMove(0, {0, 700}), InputEvent::scrolled(-3, {5, 700})},
             wideWidth},
        Case{"AHoveringMouseLeavesOnceByABarOrOutOfTheWindow",
             {mouseMotion(columnLeft + 10, 100), mouseMotion(10, 100), mouseMotion(5, 100),
              mouseMotion(columnLeft + 10, 100), window(SDL_WINDOWEVENT_LEAVE), window(SDL_WINDOWEVENT_LEAVE)},
             {InputEvent::pointerMove(0, {10, 700}), InputEvent::pointerLeave(), InputEvent::pointerMove(0, {10, 700}),
              InputEvent::pointerLeave()},
             wideWidth},
        Case{"APressedMouseIsNoHoverToLeave",
             {mouseMotion(columnLeft + 10, 100), mouseDown(columnLeft + 10, 100), mouseMotion(10, 100),
              mouseUp(10, 100), mouseMotion(5, 100)},
             {InputEvent::pointerMove(0, {10, 700}), InputEvent::pointerDown(0, {10, 700}),
              InputEvent::pointerMove(0, {-265, 700}), InputEvent::pointerUp(0, {-265, 700})},
             wideWidth},
        Case{"TouchesInTheBarsAreNothingAndATouchInTheColumnIsFollowed",
             {finger(SDL_FINGERDOWN, 1, 0.1f, 0.5f), finger(SDL_FINGERUP, 1, 0.1f, 0.5f),
              finger(SDL_FINGERDOWN, 2, 0.5f, 0.5f), finger(SDL_FINGERMOTION, 2, 0.9f, 0.5f),
              finger(SDL_FINGERUP, 2, 0.9f, 0.25f)},
             {InputEvent::pointerDown(0, {225, 400}), InputEvent::pointerMove(0, {625, 400}),
              InputEvent::pointerUp(0, {625, 600})},
             wideWidth}),
    [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST(FullScreenKey, IsF11OrAltReturnOnTheirFirstPressOnly) {
    // Takes the event by value and returns the changed copy. mod is a set of bits with separate
    // ones for the left and right Alt, so the cases below try each.
    const auto withMod = [](SDL_Event e, Uint16 mod) {
        e.key.keysym.mod = mod;
        return e;
    };
    struct Switch {
        const char* what;
        SDL_Event event;
        bool switches;
    };
    const Switch cases[] = {
        {"F11", key(SDL_KEYDOWN, SDLK_F11), true},
        {"F11 held", key(SDL_KEYDOWN, SDLK_F11, 1), false},
        {"F11 let go", key(SDL_KEYUP, SDLK_F11), false},
        {"Alt+Return", withMod(key(SDL_KEYDOWN, SDLK_RETURN), KMOD_LALT), true},
        {"Alt+Enter of the keypad", withMod(key(SDL_KEYDOWN, SDLK_KP_ENTER), KMOD_RALT), true},
        {"Return alone", key(SDL_KEYDOWN, SDLK_RETURN), false},
        {"Ctrl+Return", withMod(key(SDL_KEYDOWN, SDLK_RETURN), KMOD_LCTRL), false},
        {"Alt+D", withMod(key(SDL_KEYDOWN, SDLK_d), KMOD_LALT), false},
    };
    for (const Switch& c : cases) EXPECT_EQ(switchesFullScreen(c.event), c.switches) << c.what;
}

}  // namespace
}  // namespace keyfall::sdl
