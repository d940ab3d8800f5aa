#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/tween/tween.h"

namespace keyfall::engine {

class ColorTarget;
class Object;
class Time;

namespace detail {
class TweenCore;
}

// Makes tweens and plays them, by the engine's frame time. A new tween plays from the frame after it
// is made. Every tween animates an object in the scene and is killed, without calling back, when
// that object is destroyed; a sequence is killed with any object one of its tweens animates.
class TweenManager {
public:
    explicit TweenManager(const Time& time);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Moves the object's world position, or one of its world coordinates.
    Tweener move(Object& object, Vec3 position, float duration);
    Tweener moveX(Object& object, float x, float duration);
    Tweener moveY(Object& object, float y, float duration);
    Tweener moveZ(Object& object, float z, float duration);
    // Moves the object's local position, or one of its local coordinates.
    Tweener moveLocal(Object& object, Vec3 position, float duration);
    Tweener moveLocalX(Object& object, float x, float duration);
    Tweener moveLocalY(Object& object, float y, float duration);
    Tweener moveLocalZ(Object& object, float z, float duration);
    // Scales the object's local scale, on every axis or to one factor on all of them.
    Tweener scale(Object& object, Vec3 scale, float duration);
    Tweener scale(Object& object, float scale, float duration);
    // Turns the object's world rotation about the screen's z axis, in degrees.
    Tweener rotate(Object& object, float degrees, float duration);
    // Fades a sprite, text or UI graphic to an alpha; it must be a component, and dies with its object.
    Tweener fade(ColorTarget& target, float alpha, float duration);
    // Moves the object in world space along a Catmull-Rom curve from where it stands when the tween
    // starts through the waypoints; `resolution` samples per span measure the curve for a steady speed.
    Tweener path(Object& object, std::vector<Vec3> waypoints, float duration, int resolution = 10);
    // Tweens any value through a getter and a setter; the tween dies with `owner`.
    Tweener to(Object& owner, std::function<float()> get, std::function<void(float)> set, float end, float duration);
    Tweener to(Object& owner, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float duration);
    Tweener to(Object& owner, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, float duration);
    // An empty sequence, to be filled before the next frame.
    Sequence sequence();

    // Rewinds every tween of the object that plays on its own: neither sequences nor the tweens inside them.
    void rewind(const Object& target);
    // Kills every tween that animates the object, and every sequence holding one.
    void kill(const Object& target);

    // Whether any tween or sequence is playing, so that the next frame moves something.
    bool anyPlaying() const;
    // Advances every playing tween by the frame time; the engine calls it once a frame.
    void step();

private:
    friend class detail::TweenCore;
    std::uint64_t currentFrame() const;
    void activate(std::shared_ptr<detail::TweenCore> tween);
    void forget(const detail::TweenCore& tween);
    template <class Core>
    std::shared_ptr<Core> adopt(std::shared_ptr<Core> tween);

    const Time& time_;
    // Every tween that plays on its own, held or not, in the order made.
    std::vector<std::weak_ptr<detail::TweenCore>> tweens_;
    // The tweens that play, which keeps them alive.
    std::vector<std::shared_ptr<detail::TweenCore>> playing_;
};

}  // namespace keyfall::engine
