/*
 * Routes a component's shortcuts through its owning object to the engine of that object's scene,
 * so a component stores no engine pointer of its own. Time, input, log, camera and routine calls
 * all pass through engine(), which throws std::logic_error while there is no object or no scene.
 */
#include "platform/engine/objects/component.h"

#include <stdexcept>

#include "platform/engine/engine.h"
#include "platform/engine/objects/object.h"

namespace keyfall::engine {

Transform& Component::transform() const { return object_->transform(); }

Engine& Component::engine() const {
    Engine* e = object_ ? object_->engine() : nullptr;
    if (e == nullptr) throw std::logic_error("component used before its object is in a scene");
    return *e;
}

// A component that has no object yet counts as inactive here instead of throwing.
bool Component::isActiveAndEnabled() const { return enabled_ && object_ && object_->activeInHierarchy(); }

RoutineHandle Component::startRoutine(Routine routine) { return scheduler().start(this, std::move(routine)); }

void Component::stopRoutine(RoutineHandle handle) { scheduler().stop(handle); }

void Component::stopAllRoutines() { scheduler().stopRoutines(this); }

const Time& Component::time() const { return engine().time(); }

Input& Component::input() const { return engine().input(); }

Log& Component::log() const { return engine().log(); }

Camera& Component::camera() const { return engine().camera(); }

Scheduler& Component::scheduler() const { return engine().scheduler(); }

}  // namespace keyfall::engine
