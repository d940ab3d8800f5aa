/*
 * Checks where a sequence places its tweens, intervals and callbacks, and in which order it
 * applies them. Some tests sample the position at chosen times; others pass everything in one long
 * frame, where only the right order gives the right end values. Callbacks record what they see or
 * count their calls, which shows what had been applied when they ran.
 */
#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "tests/tween/feedback_word.h"
#include "tests/tween/frames.h"

namespace keyfall::engine {
namespace {

using testing::runFor;

constexpr float tolerance = 1e-3f;

class SequenceTest : public ::testing::Test {
protected:
    // With linear easing the expected values are plain fractions of the time.
    Tweener linear(Tweener tween) { return tween.setEase(Ease::Linear); }
    Vec3 position() const { return object.transform().localPosition; }

    Engine engine;
    TweenManager& tweens = engine.tweens();
    Object& object = engine.scene().createObject("Moved");
};

struct Sample {
    float time;
    Vec3 position;
};

void expectSamples(Engine& engine, const Object& object, std::initializer_list<Sample> samples) {
    // Time is counted from the call, so call it before the sequence has run, with the samples in
    // ascending order.
    float now = 0;
    for (const Sample& s : samples) {
        runFor(engine, s.time - now);
        now = s.time;
        SCOPED_TRACE(::testing::Message() << "at " << s.time << " s");
        Vec3 p = object.transform().localPosition;
        EXPECT_NEAR(p.x, s.position.x, tolerance);
        EXPECT_NEAR(p.y, s.position.y, tolerance);
        EXPECT_NEAR(p.z, s.position.z, tolerance);
    }
}

TEST_F(SequenceTest, AppendGoesAfterTheEndJoinWithTheLastOneAndInsertAtATime) {
    // x runs from 0 to 1 s, y from 1 to 2, z from 1 to 1.5 and the scale from 0.25 to 0.75. At
    // 1.25 s y is therefore at 0.25 and z at 0.5.
    Sequence sequence = tweens.sequence()
                            .append(linear(tweens.moveLocalX(object, 1, 1)))
                            .append(linear(tweens.moveLocalY(object, 1, 1)))
                            .join(linear(tweens.moveLocalZ(object, 1, 0.5f)))
                            .insert(0.25f, linear(tweens.scale(object, 2, 0.5f)));
    EXPECT_EQ(sequence.duration(), 2);
    expectSamples(engine, object, {{0.5f, {0.5f, 0, 0}}, {1.25f, {1, 0.25f, 0.5f}}, {1.75f, {1, 0.75f, 1}}});
    EXPECT_EQ(object.transform().localScale, (Vec3{2, 2, 2}));
}

TEST_F(SequenceTest, IntervalsMakeRoomAfterTheEndOrBeforeEverything) {
    // The join starts with the interval, not with x, so y runs from 1 to 1.5 s and z from 1.5 to
    // 2.5. The prepended second then shifts everything, giving 3.5 s in all.
    Sequence sequence = tweens.sequence()
                            .append(linear(tweens.moveLocalX(object, 1, 1)))
                            .appendInterval(0.5f)
                            .join(linear(tweens.moveLocalY(object, 1, 0.5f)))
                            .append(linear(tweens.moveLocalZ(object, 1, 1)))
                            .prependInterval(1);
    EXPECT_EQ(sequence.duration(), 3.5f);
    expectSamples(engine, object, {{0.5f, {0, 0, 0}}, {1.5f, {0.5f, 0, 0}}, {2.25f, {1, 0.5f, 0}}, {3, {1, 1, 0.5f}}});
}

TEST_F(SequenceTest, AFramePassingSeveralTweensAppliesThemInTimeOrder) {
    testing::FeedbackWord feedback(engine);
    // One frame passes the whole 0.7 s. The scale must go to 1 and then to 0.7, and y to 2.5 and
    // then to 2.2; the other way round would leave the earlier targets.
    engine.frame(1);
    EXPECT_EQ(feedback.word.transform().localScale, (Vec3{0.7f, 0.7f, 0.7f}));
    EXPECT_EQ(feedback.mover.transform().localPosition.y, 2.2f);
    EXPECT_EQ(feedback.sprite.color.a, 0);
    EXPECT_EQ(feedback.completions, 1);
    EXPECT_EQ(feedback.scaleAtCompletion, (Vec3{0.7f, 0.7f, 0.7f}));
    EXPECT_EQ(feedback.yAtCompletion, 2.2f);
    EXPECT_EQ(feedback.alphaAtCompletion, 0);
    runFor(engine, 1);
    EXPECT_EQ(feedback.completions, 1);
}

TEST_F(SequenceTest, TweensPlacedOutOfOrderStillApplyInTimeOrder) {
    // Applied in the order of insertion, the tween at 0 would come last and leave x at 2.
    tweens.sequence().insert(1, tweens.moveLocalX(object, 5, 1)).insert(0, tweens.moveLocalX(object, 2, 1));
    engine.frame(3);
    EXPECT_EQ(position().x, 5);
}

TEST_F(SequenceTest, ACallbackSeesWhatEndedBeforeItAndNothingThatComesAfter) {
    // A value the object never has, so a callback that did not run fails the test.
    Vec3 seen{-1, -1, -1};
    tweens.sequence()
        .append(tweens.moveLocalX(object, 1, 1))
        .appendCallback([&] { seen = position(); })
        .append(tweens.moveLocalY(object, 1, 1));
    engine.frame(5);
    EXPECT_EQ(seen, (Vec3{1, 0, 0}));
    EXPECT_EQ(position(), (Vec3{1, 1, 0}));
}

TEST_F(SequenceTest, CallbacksRunEachTimeThePlayheadPassesThem) {
    struct Case {
        const char* name;
        float before;  // seconds of tween before the callback, in a sequence of 1 s
        int loops;
        LoopType type;
        int calls;
    };
    const Case cases[] = {
        {"at the start, restarting", 0, 3, LoopType::Restart, 3},
        {"at the start, back and forth", 0, 2, LoopType::Yoyo, 2},
        {"in the middle, back and forth", 0.5f, 2, LoopType::Yoyo, 2},
        // Turning round at the end passes it only once.
        {"at the end, back and forth", 1, 2, LoopType::Yoyo, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh engine for each case, so no tween or callback carries over.
        Engine local;
        Object& o = local.scene().createObject("Moved");
        int calls = 0;
        Sequence sequence = local.tweens().sequence();
        // Skipped for 0, which puts the callback at the very start. The interval below fills the
        // pass up to 1 s; with 1 before it, it is 0 long and the callback sits at the end.
        if (c.before > 0) sequence.append(local.tweens().moveLocalX(o, 1, c.before));
        sequence.appendCallback([&] { ++calls; });
        sequence.appendInterval(1 - c.before).setLoops(c.loops, c.type);
        // Longer than the 3 s of the longest case. Back and forth, a callback in the middle is
        // passed at 0.5 and 1.5 s, one at the start at 0 and 2 s.
        runFor(local, 5);
        EXPECT_TRUE(sequence.isComplete());
        EXPECT_EQ(calls, c.calls);
    }
}

TEST_F(SequenceTest, ALaterTweenOfAPropertyTakesOverFromAnEarlierOne) {
    tweens.sequence()
        .append(linear(tweens.moveLocalX(object, 4, 2)))
        .insert(0.5f, linear(tweens.moveLocalX(object, -1, 0.5f)));
    // The inserted tween starts from the 1 that x has reached at 0.5 s, so at 0.75 s it is half
    // way to -1, at 0. It ends at 1 s, and the longer tween shows again: 4 * 1.5 / 2 = 3.
    expectSamples(engine, object, {{0.25f, {0.5f, 0, 0}}, {0.75f, {0, 0, 0}}, {1.5f, {3, 0, 0}}});
}

}  // namespace
}  // namespace keyfall::engine
