/*
 * Animates a circle of particles, two lights and a set of stars in numbered runs that can be
 * stopped and started again. countDownAnimation opens a run and, after a wait, shows the circle
 * and sends the lights off; animateStars adds the stars to the latest run. Routines check their
 * run number after waiting, and the sequences they create are collected so that stopAll can rewind
 * them together. awake must come first, as it fills the rows the stars move by.
 */
#include "end_of_run/particle_controller.h"

#include <stdexcept>
#include <string>

#include "platform/engine/drawing/sprite_renderer.h"
#include "platform/engine/engine.h"
#include "platform/engine/objects/object.h"

namespace keyfall::end_of_run {

namespace {

// Each light waits, sweeps to its far point, rests, and comes back the same way.
struct LightSweep {
    float wait;
    engine::Vec3 target;
};
constexpr LightSweep light1Sweep{10, {2.35f, 4.01f, 0}};
constexpr LightSweep lightSweep{17, {-0.75f, 4.07f, 0}};
constexpr float lightMoveSeconds = 15;
constexpr float lightRestSeconds = 8;

constexpr float circleDelaySeconds = 20;
constexpr float starDriftX = 3;
constexpr float starExtraSeconds = 10;
constexpr float starTurnDegrees = -720;
constexpr float starTurnSeconds = 20;
constexpr float starStaggerSeconds = 1;

// Stops with an error naming the field when the scene left it unset.
engine::Object& required(engine::Object* object, const char* field) {
    if (object == nullptr) throw std::logic_error(std::string("ParticleController has no ") + field);
    return *object;
}

}  // namespace

void ParticleController::awake() {
    initListStarsMoving();
    isRunningAnim = false;
}

void ParticleController::initListStarsMoving() {
    movingObj = {{15, 15}, {19, 12}, {18, 15}, {16, 12}, {19, 15}, {21, 15}, {20, 17}, {22, 22}, {24, 21}};
}

void ParticleController::countDownAnimation() {
    if (isRunningAnim) return;
    isRunningAnim = true;
    // A new number lets a routine left over from a stopped run notice it is out of date. If run 1
    // is stopped after 5 seconds and run 2 starts, run 1 still wakes at 20 seconds, finds the
    // number changed and ends.
    ++step;
    startRoutine(StartAnimationCircle(circleDelaySeconds, step));
}

engine::Routine ParticleController::StartAnimationCircle(float time, int order) {
    co_await engine::seconds(time);
    if (!isCurrent(order)) co_return;
    required(circleParticle, "circleParticle").setActive(true);
    animateLight();
}

void ParticleController::animateLight() {
    engine::TweenManager& tweens = engine().tweens();
    // The second loop plays the first backwards, so light1Sweep takes 10 + 15 + 8 = 33 seconds out
    // and 33 back, and lightSweep 40 each way.
    auto sweep = [&](engine::Object& light, const LightSweep& how) {
        return tweens.sequence()
            .appendInterval(how.wait)
            .append(tweens.move(light, how.target, lightMoveSeconds))
            .appendInterval(lightRestSeconds)
            .setLoops(2, engine::LoopType::Yoyo);
    };
    sequences.push_back(sweep(required(objLight1, "objLight1"), light1Sweep));
    sequences.push_back(sweep(required(objLight, "objLight"), lightSweep));
}

void ParticleController::animateStars() { startRoutine(doAnimateYellowStars(step)); }

engine::Routine ParticleController::doAnimateYellowStars(int order) {
    engine::TweenManager& tweens = engine().tweens();
    for (std::size_t i = 0; i < starSprites.size(); ++i) {
        // A stopped or newer run skips the rest at once, so the routine ends in this frame.
        if (!isCurrent(order)) continue;
        // Star i moves by row i; there are nine rows, so at refuses a tenth star.
        const ObjectMoving& row = movingObj.at(i);
        engine::Object& star = starSprites[i]->object();
        // Restart loops of relative tweens begin again from where the star first stood.
        sequences.push_back(
            tweens.sequence()
                .append(tweens.move(star, {starDriftX, row.y, 0}, row.duration + starExtraSeconds).setRelative())
                .setLoops(-1, engine::LoopType::Restart));
        // The turn loops apart from the move because their lengths differ. Its -720 degrees are
        // two whole turns, so a restart shows no jump in angle.
        sequences.push_back(tweens.sequence()
                                .append(tweens.rotate(star, starTurnDegrees, starTurnSeconds).setRelative())
                                .setLoops(-1, engine::LoopType::Restart));
        co_await engine::seconds(starStaggerSeconds);
    }
}

void ParticleController::stopAll() {
    // Cleared before the rewind is queued, so routines still waiting add nothing more to this run.
    isRunningAnim = false;
    if (circleParticle != nullptr && circleParticle->activeInHierarchy()) circleParticle->setActive(false);
    startRoutine(stopAllSequences());
}

engine::Routine ParticleController::stopAllSequences() {
    co_await engine::nextFrame();
    // Rewinding to the very start, first wait included, puts every light and star back and stops it.
    for (engine::Sequence& sequence : sequences) sequence.rewind();
    // Emptied after rewinding, so the next stop does not rewind these sequences again.
    sequences.clear();
}

}  // namespace keyfall::end_of_run
