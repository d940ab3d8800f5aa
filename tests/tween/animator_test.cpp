/*
 * Drives an Animator through a real Engine and checks the poses, switches and events its clips
 * produce. One button with a glow under it carries three clips that between them animate scale,
 * position, rotation, alpha and the active flag. A test sets a trigger, advances the engine by
 * frames and compares the objects with values worked out from the clip's keys. The last test
 * builds clips that cannot play and expects the constructor, or adding the component, to throw.
 */
#include "platform/engine/animation/animator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>

#include "platform/engine/drawing/sprite_renderer.h"
#include "platform/engine/engine.h"
#include "tests/tween/frames.h"

namespace keyfall::engine {
namespace {

using testing::runFor;

// For poses reached by adding up float frame times; poses taken straight from a key or restored by
// a reset are compared exactly.
constexpr float tolerance = 1e-4f;

// A button with a glow under it: "Pressed" squeezes the button and lights the glow, "SlideOut"
// moves it down and switches the glow off half way, "Spin" turns it for ever.
std::unique_ptr<Object> button(int& pressedEvents, int& spinEvents) {
    auto root = std::make_unique<Object>("Button");
    // Equal to the first key of "SlideOut", so starting that clip causes no jump.
    root->transform().localPosition = {1, 2, 0};
    Object& glow = root->createChild("Glow");
    // Half transparent, unlike either alpha key of "Pressed", so a test can tell a restored alpha
    // from an animated one.
    glow.addComponent<SpriteRenderer>().color = colors::white.withAlpha(0.5f);
    // A track without a path animates the object that carries the animator; "Glow" names its
    // child. The events hold references to the caller's counters, which must therefore outlive the
    // animator.
    std::vector<AnimationClip> clips{
        {.name = "Pressed",
         .duration = 0.2f,
         .tracks = {{.property = AnimatedProperty::LocalScale,
                     .keys = {{0, {1, 1, 1}}, {0.1f, {0.8f, 0.8f, 1}}, {0.2f, {1.2f, 1.2f, 1}}}},
                    {.path = "Glow", .property = AnimatedProperty::Alpha, .keys = {{0, 0}, {0.2f, 1}}}},
         .events = {{0.1f, [&pressedEvents] { ++pressedEvents; }}}},
        {.name = "SlideOut",
         .duration = 0.5f,
         .tracks = {{.property = AnimatedProperty::LocalPosition, .keys = {{0, {1, 2, 0}}, {0.5f, {1, -1, 0}}}},
                    {.path = "Glow", .property = AnimatedProperty::Active, .keys = {{0, 1}, {0.25f, 0}}}}},
        {.name = "Spin",
         .duration = 1,
         .tracks = {{.property = AnimatedProperty::LocalRotation, .keys = {{0, 0}, {1, 360}}}},
         .loop = true,
         .events = {{0.5f, [&spinEvents] { ++spinEvents; }}}},
    };
    // Added after the glow and its renderer, because the targets of the tracks must exist when the
    // animator wakes.
    root->addComponent<Animator>(std::move(clips));
    return root;
}

// Members are initialised in the order they are declared: the engine and the counters must come
// before the button that uses them, and the references into the button after it.
class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() { engine.log().setEcho(false); }

    Engine engine;
    int pressedEvents = 0;
    int spinEvents = 0;
    Object& object = engine.scene().add(button(pressedEvents, spinEvents));
    Object& glow = *object.find("Glow");
    Animator& animator = *object.getComponent<Animator>();
    Transform& transform = object.transform();
};

// The slide goes from 2 to -1 in 0.5 s, so after 0.2 s y is 2 - 3 * 0.4 = 0.8. The glow's key at
// 0.25 s has not been reached then, but has been by 0.3 s. Once the clip ends its name stays
// current although it no longer plays.
TEST_F(AnimatorTest, ATriggerPlaysItsClipAndTheClipHoldsItsLastPose) {
    animator.setTrigger("SlideOut");
    EXPECT_EQ(animator.currentClip(), "SlideOut");
    EXPECT_TRUE(animator.isPlaying());
    runFor(engine, 0.2f);
    EXPECT_NEAR(transform.localPosition.y, 0.8f, tolerance);
    EXPECT_TRUE(glow.activeSelf());
    runFor(engine, 0.1f);
    EXPECT_FALSE(glow.activeSelf());

    runFor(engine, 1);
    EXPECT_EQ(transform.localPosition, (Vec3{1, -1, 0}));
    EXPECT_FALSE(animator.isPlaying());
    EXPECT_EQ(animator.currentClip(), "SlideOut");
}

// The frame that sets the trigger shows the clip at time zero, although the trigger comes before
// the update. The next 0.1 s gives 2 - 3 * 0.2 = 1.4.
TEST_F(AnimatorTest, AClipMovesOnFromTheFrameAfterItsTrigger) {
    bool trigger = false;
    engine.addSystem(FramePhase::BeforeUpdate, [&] {
        // Clears the flag as it reads it, so the second frame does not start the clip again.
        if (std::exchange(trigger, false)) animator.setTrigger("SlideOut");
    });
    trigger = true;
    engine.frame(0.1f);
    EXPECT_EQ(transform.localPosition, (Vec3{1, 2, 0}));
    engine.frame(0.1f);
    EXPECT_NEAR(transform.localPosition.y, 1.4f, tolerance);
}

// The first pose is applied by setTrigger itself: y and the glow, off since 0.25 s, are back
// before another frame runs.
TEST_F(AnimatorTest, ATriggerOfThePlayingClipStartsItOver) {
    animator.setTrigger("SlideOut");
    runFor(engine, 0.3f);
    animator.setTrigger("SlideOut");
    EXPECT_EQ(transform.localPosition, (Vec3{1, 2, 0}));
    EXPECT_TRUE(glow.activeSelf());
    runFor(engine, 0.1f);
    EXPECT_NEAR(transform.localPosition.y, 1.4f, tolerance);
}

// "Pressed" changes scale and alpha, "SlideOut" position and the glow's switch. Reset has to
// restore what both touched, not just the clip that is current.
TEST_F(AnimatorTest, ResetPutsBackThePoseItAwokeWithAndStops) {
    transform.localScale = {2, 2, 2};  // after it awoke: not its initial pose
    animator.setTrigger("Pressed");
    runFor(engine, 0.1f);
    animator.setTrigger("SlideOut");
    runFor(engine, 0.4f);
    animator.reset();
    EXPECT_EQ(transform.localPosition, (Vec3{1, 2, 0}));
    EXPECT_EQ(transform.localScale, (Vec3{1, 1, 1}));
    EXPECT_EQ(glow.getComponent<SpriteRenderer>()->color.a, 0.5f);
    EXPECT_TRUE(glow.activeSelf());
    EXPECT_FALSE(animator.isPlaying());
    EXPECT_EQ(animator.currentClip(), "");
    // Shows that nothing is left running that would move the button again.
    runFor(engine, 0.5f);
    EXPECT_EQ(transform.localPosition, (Vec3{1, 2, 0}));
}

// The event of "Pressed" lies at 0.1 s. A single frame of 1 s jumps over it and over the clip's
// end, yet must still fire it once and leave the last key's alpha.
TEST_F(AnimatorTest, EventsFireOncePerPass) {
    animator.setTrigger("Pressed");
    runFor(engine, 1);
    EXPECT_EQ(pressedEvents, 1);
    animator.setTrigger("Pressed");
    engine.frame(1);
    EXPECT_EQ(pressedEvents, 2);
    EXPECT_NEAR(glow.getComponent<SpriteRenderer>()->color.a, 1, tolerance);

    animator.setTrigger("Spin");
    // In 2.75 s the loop passes its event at 0.5, 1.5 and 2.5 s, and three quarters of the last
    // turn are 270 degrees.
    runFor(engine, 2.75f);
    EXPECT_EQ(spinEvents, 3);
    EXPECT_NEAR(transform.localRotation, 270, 0.01f);
    EXPECT_TRUE(animator.isPlaying());
}

// The running clip must not start over either: 0.1 s before and 0.1 s after the unknown trigger
// add up to y = 0.8, where a restart would give 1.4.
TEST_F(AnimatorTest, AnUnknownTriggerIsLoggedOnceAndChangesNothing) {
    animator.setTrigger("SlideOut");
    runFor(engine, 0.1f);
    animator.setTrigger("Highlight");
    animator.setTrigger("Highlight");
    const auto& lines = engine.log().lines();
    long reports = std::count_if(lines.begin(), lines.end(), [](const Log::Line& line) {
        return line.level == Log::Level::Error && line.text.find("'Highlight'") != std::string::npos;
    });
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(animator.currentClip(), "SlideOut");
    runFor(engine, 0.1f);
    EXPECT_NEAR(transform.localPosition.y, 0.8f, tolerance);
}

TEST_F(AnimatorTest, ClipsThatCannotPlayAreRefused) {
    // Wraps one track in an otherwise plain clip, so the track is the reason for the refusal.
    auto clipWith = [](AnimationTrack track) {
        return std::vector<AnimationClip>{{.name = "Bad", .duration = 1, .tracks = {std::move(track)}}};
    };
    // Refused by the constructor alone, with no object involved: a track without keys, keys whose
    // times run backwards, and two clips sharing the name a trigger would look up.
    EXPECT_THROW(Animator(clipWith({.keys = {}})), std::invalid_argument);
    EXPECT_THROW(Animator(clipWith({.keys = {{0.5f, 1}, {0.2f, 0}}})), std::invalid_argument);
    EXPECT_THROW(Animator({{.name = "Twice", .duration = 1}, {.name = "Twice", .duration = 1}}), std::invalid_argument);

    // What a track animates has to be there when the animator wakes.
    Object& lone = engine.scene().createObject("Lone");
    // The object has neither a child called "Missing" nor a sprite renderer whose alpha could be
    // animated.
    EXPECT_THROW(lone.addComponent<Animator>(clipWith({.path = "Missing", .keys = {{0, 1}}})), std::invalid_argument);
    EXPECT_THROW(lone.addComponent<Animator>(clipWith({.property = AnimatedProperty::Alpha, .keys = {{0, 1}}})),
                 std::invalid_argument);
}

}  // namespace
}  // namespace keyfall::engine
