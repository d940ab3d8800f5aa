#pragma once

#include "platform/engine/time/routine.h"
#include "platform/engine/time/scheduler.h"

namespace keyfall::engine {

class Camera;
class Engine;
class Input;
class Log;
class Object;
class RenderContext;
class Time;
class Transform;

// Behaviour attached to an object. The engine calls `awake` when the object first becomes active
// in a scene, `start` before the component's first update, `update` once a frame while the object is
// active and the component enabled, `onApplicationPause` on each pause notification of the app, and
// `onDestroy` when the object is destroyed.
class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    virtual void awake() {}
    virtual void start() {}
    virtual void update() {}
    virtual void onApplicationPause(bool paused) { (void)paused; }
    virtual void onDestroy() {}
    // Adds what this component draws to the frame; called for active, enabled components.
    virtual void render(RenderContext& context) const { (void)context; }

    Object& object() const { return *object_; }
    Transform& transform() const;
    // The engine of the object's scene; only valid once the object is in a scene.
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    // Enabled and on an object that is active in its hierarchy.
    bool isActiveAndEnabled() const;

    // Starts a timed routine owned by this component; it ends with the component.
    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(RoutineHandle handle);
    // Stops this component's routines only.
    void stopAllRoutines();
    // Calls one of this component's operations `delay` seconds from now.
    template <class C>
    void invoke(void (C::*operation)(), float delay) {
        C* self = static_cast<C*>(this);
        scheduler().invoke(this, delay, [self, operation] { (self->*operation)(); });
    }

    const Time& time() const;
    Input& input() const;
    Log& log() const;
    Camera& camera() const;

private:
    friend class Object;
    friend class Scene;
    Scheduler& scheduler() const;

    Object* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
};

}  // namespace keyfall::engine
