/*
 * Checks how long tweens and sequences live and what ends them: completion, the last handle going,
 * a destroyed object, a kill from inside a callback, or the end of the engine. Several tests move
 * a shared token into a completion callback and watch it through a weak pointer, so the token
 * expires exactly when the callback is freed. The others count calls and read positions to show
 * that a killed tween neither moves nor calls back.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/drawing/sprite_renderer.h"
#include "platform/engine/engine.h"
#include "tests/tween/frames.h"

namespace keyfall::engine {
namespace {

using testing::runFor;

// The engine is declared first because the other two members refer into it.
class LifetimeTest : public ::testing::Test {
protected:
    Engine engine;
    TweenManager& tweens = engine.tweens();
    Object& object = engine.scene().createObject("Moved");
};

// The handle returned here is a temporary that is gone by the end of the statement, so the manager
// alone keeps the tween alive until it completes.
TEST_F(LifetimeTest, ATweenThatNobodyHoldsPlaysToItsEndAndIsThenFreed) {
    auto token = std::make_shared<int>();
    std::weak_ptr<int> watch = token;
    int calls = 0;
    tweens.moveLocalX(object, 1, 0.5f).onComplete([token = std::move(token), &calls] { ++calls; });
    runFor(engine, 0.25f);
    EXPECT_FALSE(watch.expired());
    runFor(engine, 0.5f);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(watch.expired());
}

TEST_F(LifetimeTest, AHeldTweenOutlivesItsEndUntilItsLastHandleGoes) {
    auto token = std::make_shared<int>();
    std::weak_ptr<int> watch = token;
    Tweener held = tweens.moveLocalX(object, 1, 0.5f).onComplete([token = std::move(token)] {});
    runFor(engine, 1);
    EXPECT_TRUE(held.isComplete());
    EXPECT_FALSE(watch.expired());
    // Assigning an empty handle frees the callback at once; no further frame is needed.
    held = Tweener();
    EXPECT_TRUE(watch.expired());
}

// Destroying the parent reaches the tweens on its child. The sequence dies because its scale tween
// acts on that child, and takes the bystander's move along x with it. The separate move along y
// does not belong to it and completes.
TEST_F(LifetimeTest, DestroyingAnObjectKillsItsTweensAndTheSequencesHoldingOneWithoutCallingBack) {
    Object& child = object.createChild("Child");
    SpriteRenderer& sprite = child.addComponent<SpriteRenderer>();
    Object& bystander = engine.scene().createObject("Bystander");
    int calls = 0;
    Tweener fade = tweens.fade(sprite, 0, 1).onComplete([&] { ++calls; });
    Sequence both = tweens.sequence()
                        .append(tweens.moveLocalX(bystander, 1, 1).setEase(Ease::Linear))
                        .join(tweens.scale(child, 2, 1))
                        .onComplete([&] { ++calls; });
    Tweener alone = tweens.moveLocalY(bystander, 1, 1).setEase(Ease::Linear);
    runFor(engine, 0.5f);

    // The object goes at the end of the frame; its tweens die with it.
    engine.scene().destroy(object);
    engine.frame(testing::frameTime);
    // Read after the frame that destroys the object, so the bystander's x must stay at this value
    // from here on.
    float bystanderX = bystander.transform().localPosition.x;
    runFor(engine, 1);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(fade.isKilled());
    EXPECT_TRUE(both.isKilled());
    EXPECT_EQ(bystander.transform().localPosition.x, bystanderX);
    EXPECT_TRUE(alone.isComplete());
    // Restarting a killed tween must do nothing.
    fade.restart();
    EXPECT_FALSE(fade.isPlaying());
}

// Both tweens end within the one long frame. The first completes and kills the second before its
// turn, so the second neither moves nor completes.
TEST_F(LifetimeTest, ACallbackMayKillATweenThatWouldMoveInTheSameFrame) {
    Object& other = engine.scene().createObject("Other");
    int otherCalls = 0;
    // Declared ahead of the first tween, whose callback refers to it, and filled in afterwards.
    Tweener second;
    tweens.moveLocalX(object, 1, 0.5f).onComplete([&] { second.kill(); });
    second = tweens.moveLocalX(other, 1, 0.5f).onComplete([&] { ++otherCalls; });
    engine.frame(1);
    EXPECT_EQ(otherCalls, 0);
    EXPECT_EQ(other.transform().localPosition.x, 0);
}

// One frame of 2 s covers the whole 1 s sequence. The kill after the first half must stop the rest
// of that same frame, so x reaches 1 while y stays 0.
TEST_F(LifetimeTest, ACallbackInsideASequenceMayKillItsSequence) {
    int calls = 0;
    Sequence sequence;
    sequence = tweens.sequence()
                   .append(tweens.moveLocalX(object, 1, 0.5f))
                   .appendCallback([&] { sequence.kill(); })
                   .append(tweens.moveLocalY(object, 1, 0.5f))
                   .onComplete([&] { ++calls; });
    engine.frame(2);
    EXPECT_EQ(object.transform().localPosition, (Vec3{1, 0, 0}));
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(sequence.isKilled());
}

// The callback drops the last handle to the tween that is running it, so its own captures must
// stay alive until it returns and be freed afterwards.
TEST_F(LifetimeTest, ACallbackMayKillAndLetGoOfItsOwnTween) {
    auto token = std::make_shared<int>();
    std::weak_ptr<int> watch = token;
    Tweener own;
    own = tweens.moveLocalX(object, 1, 0.5f).onComplete([&, token = std::move(token)] {
        own.kill();
        own = Tweener();
    });
    runFor(engine, 1);
    EXPECT_FALSE(own);
    EXPECT_TRUE(watch.expired());
}

// The engine ends with the inner scope while the tween is half way. The handle must then report it
// killed, and further calls on it must have no effect.
TEST(TweenHandleTest, AHandleOutlivesTheEngineAsADeadTween) {
    Tweener tween;
    {
        Engine engine;
        Object& object = engine.scene().createObject("Moved");
        tween = engine.tweens().moveLocalX(object, 1, 1);
        testing::runFor(engine, 0.5f);
    }
    EXPECT_TRUE(tween.isKilled());
    tween.rewind();
    tween.play();
    EXPECT_FALSE(tween.isPlaying());
}

}  // namespace
}  // namespace keyfall::engine
