/*
 * Checks what rewinding a tween does to its value, its delay and its playing state, for single
 * tweens, for a sequence and for the tweens of one object. The tests let engine time pass with
 * runFor, rewind, and then usually play on to see where the motion resumes. Linear easing keeps
 * the expected positions simple fractions of the distance.
 */
#include <gtest/gtest.h>

#include "platform/engine/drawing/sprite_renderer.h"
#include "platform/engine/engine.h"
#include "tests/tween/feedback_word.h"
#include "tests/tween/frames.h"

namespace keyfall::engine {
namespace {

using testing::runFor;

// Absorbs the rounding of summed frame times. Values that a rewind puts back are compared exactly
// instead.
constexpr float tolerance = 1e-4f;

class RewindTest : public ::testing::Test {
protected:
    float x() const { return object.transform().localPosition.x; }

    Engine engine;
    TweenManager& tweens = engine.tweens();
    Object& object = engine.scene().createObject("Moved");
};

TEST_F(RewindTest, PutsTheFirstPlayedStartBackAndPlayingAgainStartsFromIt) {
    object.transform().localPosition.x = 1;
    Tweener move = tweens.moveLocalX(object, 5, 1).setEase(Ease::Linear);
    runFor(engine, 0.5f);
    move.rewind();
    EXPECT_EQ(x(), 1);
    EXPECT_FALSE(move.isPlaying());
    // A rewound tween stays stopped until play is called, so time passing here moves nothing.
    runFor(engine, 0.5f);
    EXPECT_EQ(x(), 1);

    // Moving the object by hand after the rewind must not change the start. From 1 to 5, half way
    // is 3; a start taken afresh from 3 would give 4.
    object.transform().localPosition.x = 3;
    move.play();
    runFor(engine, 0.5f);
    EXPECT_NEAR(x(), 3, tolerance);  // half way from 1, not from 3
}

TEST_F(RewindTest, GoesBackBeforeTheDelay) {
    Tweener move = tweens.moveLocalX(object, 1, 1).setEase(Ease::Linear).setDelay(1);
    // One second of delay and one of movement end at 2.5 with time to spare.
    runFor(engine, 2.5f);
    EXPECT_TRUE(move.isComplete());
    move.rewind();
    EXPECT_FALSE(move.isComplete());
    move.play();
    runFor(engine, 0.5f);
    EXPECT_EQ(x(), 0);
    // Now 1.5 seconds after play: one second went on the delay and half a second on the move, so x
    // is half way.
    runFor(engine, 1);
    EXPECT_NEAR(x(), 0.5f, tolerance);
}

TEST_F(RewindTest, LeavesAValueAloneThatTheTweenHasNotTakenYet) {
    Tweener move = tweens.moveLocalX(object, 1, 1).setDelay(1);
    runFor(engine, 0.5f);
    // Still inside the delay, so the tween has recorded no start value and the rewind has nothing
    // to put back.
    object.transform().localPosition.x = 7;
    move.rewind();
    EXPECT_EQ(x(), 7);
}

TEST_F(RewindTest, ARewoundSequenceReplaysFromTheValuesItFirstPlayedFrom) {
    testing::FeedbackWord feedback(engine);
    const Transform& mover = feedback.mover.transform();
    const Transform& word = feedback.word.transform();
    runFor(engine, 0.15f);
    float firstY = mover.localPosition.y;
    Vec3 firstScale = word.localScale;
    runFor(engine, 1);

    feedback.sequence.rewind();
    // Of the two moves of y, the first one's start comes back.
    EXPECT_EQ(mover.localPosition.y, 2);
    EXPECT_EQ(word.localScale, (Vec3{0.1f, 0.1f, 0.1f}));
    EXPECT_EQ(feedback.sprite.color.a, 1);

    feedback.sequence.play();
    runFor(engine, 0.15f);
    EXPECT_EQ(mover.localPosition.y, firstY);
    EXPECT_EQ(word.localScale, firstScale);
    runFor(engine, 1);
    EXPECT_EQ(feedback.completions, 2);
    EXPECT_EQ(mover.localPosition.y, 2.2f);
}

TEST_F(RewindTest, ByTargetReachesTheTargetsOwnTweensOnly) {
    Object& word = engine.scene().createObject("Word");
    SpriteRenderer& sprite = word.addComponent<SpriteRenderer>();
    tweens.fade(sprite, 0, 1).setEase(Ease::Linear);
    tweens.scale(word, 3, 1).setEase(Ease::Linear);
    tweens.moveLocalX(object, 1, 1).setEase(Ease::Linear);
    tweens.sequence().append(tweens.moveLocalY(word, 1, 1).setEase(Ease::Linear));
    runFor(engine, 0.5f);

    tweens.rewind(word);
    EXPECT_EQ(sprite.color.a, 1);
    EXPECT_EQ(word.transform().localScale, (Vec3{1, 1, 1}));
    // The fade would have moved on from 1 by now if the rewind had left it playing.
    runFor(engine, 0.25f);
    EXPECT_EQ(sprite.color.a, 1);
    EXPECT_NEAR(x(), 0.75f, tolerance);
    // A tween inside a sequence belongs to the sequence.
    EXPECT_NEAR(word.transform().localPosition.y, 0.75f, tolerance);
}

}  // namespace
}  // namespace keyfall::engine
