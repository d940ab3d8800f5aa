#pragma once

#include "platform/engine/drawing/sprite_renderer.h"
#include "platform/engine/engine.h"

namespace keyfall::testing {

// The word that pops up over a hit tile: it grows in, its mover rises and sinks back, and it shrinks
// and fades away, all built once into one sequence the way the game builds it.
struct FeedbackWord {
    explicit FeedbackWord(engine::Engine& engine)
        : mover(engine.scene().createObject("Mover")),
          word(mover.createChild("Word")),
          sprite(word.addComponent<engine::SpriteRenderer>()) {
        mover.transform().localPosition = {0, 2, 0};
        word.transform().localScale = {0.1f, 0.1f, 0.1f};
        engine::TweenManager& tweens = engine.tweens();
        sequence = tweens.sequence()
                       .join(tweens.scale(word, 1, 0.3f))
                       .join(tweens.moveLocalY(mover, 2.5f, 0.3f))
                       .join(tweens.moveLocalY(mover, 2.2f, 0.4f).setDelay(0.3f))
                       .join(tweens.fade(sprite, 0, 0.2f).setDelay(0.3f))
                       .join(tweens.scale(word, 0.7f, 0.2f).setDelay(0.3f))
                       .onComplete([this] {
                           ++completions;
                           scaleAtCompletion = word.transform().localScale;
                           yAtCompletion = mover.transform().localPosition.y;
                           alphaAtCompletion = sprite.color.a;
                       });
    }

    engine::Object& mover;
    engine::Object& word;
    engine::SpriteRenderer& sprite;
    engine::Sequence sequence;
    int completions = 0;
    engine::Vec3 scaleAtCompletion;
    float yAtCompletion = 0;
    float alphaAtCompletion = 1;
};

}  // namespace keyfall::testing
