/*
 * Feeds lists of pointer and key events to the input one frame at a time and checks what game code
 * would then read. Touch phases are compared as short words per frame, while the pointer, presses
 * added by code, keys and typed text are checked by direct queries. Each beginFrame() starts a new
 * frame, and calling it with no events matters as well, because touches age and postponed phases
 * come out then.
 */
#include "platform/engine/input/input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace keyfall::engine {
namespace {

using Frames = std::vector<std::vector<InputEvent>>;

// The touches of a frame as "finger:phase" words, for compact expectations.
std::string describe(const Input& input) {
    // Indexed by the numeric value of the phase, so the words must stay in the order of the
    // TouchPhase enumerators.
    static const char* names[] = {"began", "moved", "stationary", "ended", "canceled"};
    std::string out;
    for (const Touch& t : input.touches()) {
        if (!out.empty()) out += ' ';
        out += std::to_string(t.fingerId) + ":" + names[static_cast<int>(t.phase)];
    }
    return out;
}

// One inner list of events per frame; expected needs an entry for every frame, with an empty
// string where no touch is left.
struct TouchCase {
    std::string name;
    Frames frames;
    std::vector<std::string> expected;  // one description per frame
};

void PrintTo(const TouchCase& c, std::ostream* os) { *os << c.name; }

class TouchPhases : public ::testing::TestWithParam<TouchCase> {};

TEST_P(TouchPhases, FollowTheFingersFrameByFrame) {
    const TouchCase& c = GetParam();
    // One input lives through all frames of a case, because a phase depends on what the finger did
    // in the frames before.
    Input input;
    std::vector<std::string> seen;
    for (const auto& events : c.frames) {
        input.beginFrame(events);
        seen.push_back(describe(input));
    }
    EXPECT_EQ(seen, c.expected);
}

const Vec2 p{100, 200};
const Vec2 q{120, 260};

// A finger shows one phase per frame, so events that come too fast spread over later frames. A tap
// within one frame reads began, then ended in the next. Lifting, pressing and lifting again in
// frame two reads ended, began and ended over frames two to four.
INSTANTIATE_TEST_SUITE_P(
    Cases, TouchPhases,
    ::testing::Values(
        TouchCase{
            "hold",
            {{InputEvent::pointerDown(0, p)}, {}, {InputEvent::pointerMove(0, q)}, {InputEvent::pointerUp(0, q)}, {}},
            {"0:began", "0:stationary", "0:moved", "0:ended", ""}},
        TouchCase{"tapWithinOneFrame",
                  {{InputEvent::pointerDown(0, p), InputEvent::pointerUp(0, p)}, {}, {}},
                  {"0:began", "0:ended", ""}},
        TouchCase{"liftAndPressAgainWithinOneFrame",
                  {{InputEvent::pointerDown(0, p)},
                   {InputEvent::pointerUp(0, p), InputEvent::pointerDown(0, q), InputEvent::pointerUp(0, q)},
                   {},
                   {}},
                  {"0:began", "0:ended", "0:began", "0:ended"}},
        TouchCase{"twoFingers",
                  {{InputEvent::pointerDown(0, p)}, {InputEvent::pointerDown(1, q)}, {InputEvent::pointerUp(0, p)}, {}},
                  {"0:began", "0:stationary 1:began", "0:ended 1:stationary", "1:stationary"}},
        TouchCase{"hoverIsNoTouch", {{InputEvent::pointerMove(0, p)}, {}}, {"", ""}}),
    [](const auto& info) { return info.param.name; });

TEST(Input, PrimaryPointerIsTheFirstFingerDown) {
    Input input;
    std::vector<InputEvent> down{InputEvent::pointerDown(0, p), InputEvent::pointerDown(1, q)};
    input.beginFrame(down);
    EXPECT_TRUE(input.pointerDown());
    EXPECT_TRUE(input.pointerHeld());
    EXPECT_EQ(input.pointerPosition(), p);

    // The second finger leaving changes nothing for the pointer, which follows the first one down
    // until that lifts.
    std::vector<InputEvent> liftSecond{InputEvent::pointerUp(1, q)};
    input.beginFrame(liftSecond);
    EXPECT_FALSE(input.pointerDown());
    EXPECT_TRUE(input.pointerHeld());

    std::vector<InputEvent> liftFirst{InputEvent::pointerUp(0, q)};
    input.beginFrame(liftFirst);
    EXPECT_TRUE(input.pointerUp());
    EXPECT_FALSE(input.pointerHeld());
}

TEST(Input, TouchesAddedByCodeLastOneFrame) {
    Input input;
    input.beginFrame({});
    // Added after beginFrame(), since the next beginFrame() drops it without an ended phase.
    input.addTouch({7, TouchPhase::Began, p});
    EXPECT_EQ(describe(input), "7:began");
    input.beginFrame({});
    EXPECT_EQ(input.touchCount(), 0);
}

TEST(Input, PressesAddedByCodeAreThePointerGoingDownOnlyWhenItDidNot) {
    Input input;
    input.beginFrame({});
    input.addPress(3, p);
    // The first press has already put the pointer down, so this one adds a touch but leaves the
    // pointer position at p.
    input.addPress(4, {1, 1});
    EXPECT_EQ(describe(input), "3:began 4:began");
    EXPECT_TRUE(input.pointerDown());
    EXPECT_EQ(input.pointerPosition(), p);

    const Vec2 mouse{9, 9};
    std::vector<InputEvent> click{InputEvent::pointerDown(0, mouse)};
    input.beginFrame(click);
    // A real click came first in this frame, so the pointer stays at the mouse and does not jump
    // to the added press.
    input.addPress(5, p);
    EXPECT_EQ(input.pointerPosition(), mouse);
    input.beginFrame({});
    EXPECT_FALSE(input.pointerDown());
}

TEST(Input, KeysGoDownOnceAndStayHeldUntilReleased) {
    Input input;
    std::vector<InputEvent> press{InputEvent::keyDown(Key::D), InputEvent::keyDown(Key::Escape)};
    input.beginFrame(press);
    EXPECT_TRUE(input.keyDown(Key::D));
    // Escape is what counts as the back button here, and like other presses it is reported only in
    // the frame it goes down.
    EXPECT_TRUE(input.backPressed());
    // A second key down without a release, as a held key may send, is no new press: keyDown()
    // stays false while keyHeld() is true.
    std::vector<InputEvent> repeat{InputEvent::keyDown(Key::D)};
    input.beginFrame(repeat);
    EXPECT_FALSE(input.keyDown(Key::D));
    EXPECT_TRUE(input.keyHeld(Key::D));
    EXPECT_FALSE(input.backPressed());
    // Pieces of text typed within one frame are joined in the order they came.
    std::vector<InputEvent> release{InputEvent::keyUp(Key::D), InputEvent::typed("ab"), InputEvent::typed("c")};
    input.beginFrame(release);
    EXPECT_TRUE(input.keyUp(Key::D));
    EXPECT_FALSE(input.keyHeld(Key::D));
    EXPECT_EQ(input.typedText(), "abc");
}

}  // namespace
}  // namespace keyfall::engine
