#pragma once

#include <vector>

#include "gameplay/interfaces/field_effects.h"
#include "platform/engine/objects/component.h"
#include "platform/engine/tween/tween.h"

namespace keyfall::engine {
class Object;
class SpriteRenderer;
}  // namespace keyfall::engine

namespace keyfall::end_of_run {

// Decorates the play field during a run: the circle effect and the two light sweeps 20 s in, the
// drifting yellow stars at two stars, and a clean reset when the run ends. The gameplay controller
// calls countDownAnimation, animateStars and stopAll; the scene sets the objects.
class ParticleController : public engine::Component, public gameplay::FieldEffects {
public:
    // One row of the star motion table: how far up a star drifts and how long it takes, less 10 s.
    struct ObjectMoving {
        float y;
        float duration;

        ObjectMoving(float y, float duration) : y(y), duration(duration) {}
    };

    // Set by the scene. Star i follows row i of movingObj, so there are at most as many stars as rows.
    std::vector<engine::SpriteRenderer*> starSprites;
    engine::Object* objLight = nullptr;
    engine::Object* objLight1 = nullptr;
    engine::Object* circleParticle = nullptr;

    // Every sequence started here that stopAll has not rewound yet.
    std::vector<engine::Sequence> sequences;
    std::vector<ObjectMoving> movingObj;
    bool isRunningAnim = false;
    // Bumped by every run that starts effects; a routine left over from an older run sees it changed.
    int step = 0;

    // The engine's tweens need no setup of their own, so there is nothing to do on the first frame.
    void awake() override;

    void countDownAnimation() override;
    void animateStars() override;
    void stopAll() override;

    engine::Routine StartAnimationCircle(float time, int order);
    void animateLight();
    engine::Routine doAnimateYellowStars(int order);
    engine::Routine stopAllSequences();

private:
    void initListStarsMoving();
    bool isCurrent(int order) const { return isRunningAnim && order == step; }
};

}  // namespace keyfall::end_of_run
