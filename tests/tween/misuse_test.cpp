/*
 * Checks that the tween manager refuses bad input by throwing instead of carrying on. One test
 * passes invalid values, the other makes calls that come too late or go through an empty handle.
 * Both keep their cases as lambdas in an array and run them in a loop against one fixture, so a
 * case must not depend on what an earlier one left behind.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

#include "platform/engine/drawing/color_target.h"
#include "platform/engine/engine.h"
#include "tests/tween/frames.h"

namespace keyfall::engine {
namespace {

class MisuseTest : public ::testing::Test {
protected:
    // Declared first because tweens and object are references obtained from it, and members are
    // initialised in declaration order.
    Engine engine;
    TweenManager& tweens = engine.tweens();
    Object& object = engine.scene().createObject("Moved");
};

// A colour that is not a component belongs to no object that could tell the tween it is gone.
class LooseColor : public ColorTarget {
public:
    Color tint() const override { return color_; }
    void setTint(Color color) override { color_ = color; }

private:
    Color color_;
};

TEST_F(MisuseTest, BadArgumentsAreRefused) {
    Object detached("Detached");
    LooseColor loose;
    const std::function<void()> cases[] = {
        [&] { tweens.moveLocalX(object, 1, -1); },
        [&] { tweens.moveLocalX(object, 1, 1).setDelay(-1); },
        [&] { tweens.moveLocalX(object, 1, 1).setLoops(0); },
        [&] { tweens.moveLocalX(object, 1, 1).setLoops(-2); },
        [&] { tweens.moveLocalX(detached, 1, 1); },
        [&] { tweens.fade(loose, 0, 1); },
        [&] { tweens.path(object, {}, 1); },
        [&] { tweens.sequence().append(tweens.moveLocalX(object, 1, 1).setLoops(-1)); },
        [&] { tweens.sequence().insert(-1, tweens.moveLocalX(object, 1, 1)); },
        [&] { tweens.sequence().append(Tweener()); },
    };
    // The lambdas carry no name, so the index in the trace is what identifies a failing case.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(::testing::Message() << "case " << i);
        EXPECT_THROW(cases[i](), std::invalid_argument);
    }
}

TEST_F(MisuseTest, ChangesAfterTheTweenHasMovedOrGoneIntoASequenceAreRefused) {
    Tweener moved = tweens.moveLocalX(object, 1, 1);
    Sequence started = tweens.sequence().append(tweens.moveLocalY(object, 1, 1));
    Tweener nested = tweens.scale(object, 2, 1);
    Sequence holder = tweens.sequence().append(nested);
    // Long enough for the one-second tweens to have started and short enough that none has
    // finished.
    testing::runFor(engine, 0.1f);
    const std::function<void()> cases[] = {
        [&] { moved.setDelay(1); },
        [&] { moved.setEase(Ease::Linear); },
        [&] { tweens.sequence().append(moved); },
        [&] { started.append(tweens.moveLocalZ(object, 1, 1)); },
        [&] { started.appendInterval(1); },
        [&] { tweens.sequence().append(nested); },
        [&] { nested.play(); },
        [&] { nested.rewind(); },
        [&] { (void)nested.isPlaying(); },
        [&] { Tween().play(); },
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(::testing::Message() << "case " << i);
        // std::invalid_argument derives from std::logic_error, so a case throwing that would pass
        // here too.
        EXPECT_THROW(cases[i](), std::logic_error);
    }
}

}  // namespace
}  // namespace keyfall::engine
