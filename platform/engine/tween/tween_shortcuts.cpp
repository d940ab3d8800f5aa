/*
 * Builds ready-made tweens for an object's position, scale and rotation and for a colour target's
 * alpha. The shortcuts end in the general `to`, which gets the object the tween belongs to, a
 * getter, a setter, an end value and a duration. The getters and setters hold references to the
 * transform or the colour target, not copies, so those must outlive the tween.
 */
#include <stdexcept>

#include "platform/engine/drawing/color_target.h"
#include "platform/engine/objects/component.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/tween/tween_manager.h"

namespace keyfall::engine {

namespace {

// Reads the whole position again at each write and replaces one component, so tweens on different
// axes of one object can run together. With the object at (3, 5, 0), writing x = 4 sets (4, 5, 0),
// whatever another tween has just done to y.
Tweener worldAxis(TweenManager& tweens, Object& object, float Vec3::*axis, float value, float duration) {
    Transform& t = object.transform();
    return tweens.to(
        object, [&t, axis] { return t.position().*axis; },
        [&t, axis](float v) {
            Vec3 p = t.position();
            p.*axis = v;
            t.setPosition(p);
        },
        value, duration);
}

// `localPosition` is a plain field, so the one component is written in place and the other two are
// left untouched.
Tweener localAxis(TweenManager& tweens, Object& object, float Vec3::*axis, float value, float duration) {
    Transform& t = object.transform();
    return tweens.to(
        object, [&t, axis] { return t.localPosition.*axis; }, [&t, axis](float v) { t.localPosition.*axis = v; }, value,
        duration);
}

}  // namespace

Tweener TweenManager::move(Object& object, Vec3 position, float duration) {
    Transform& t = object.transform();
    return to(
        object, [&t] { return t.position(); }, [&t](Vec3 p) { t.setPosition(p); }, position, duration);
}

Tweener TweenManager::moveX(Object& object, float x, float duration) {
    return worldAxis(*this, object, &Vec3::x, x, duration);
}

Tweener TweenManager::moveY(Object& object, float y, float duration) {
    return worldAxis(*this, object, &Vec3::y, y, duration);
}

Tweener TweenManager::moveZ(Object& object, float z, float duration) {
    return worldAxis(*this, object, &Vec3::z, z, duration);
}

Tweener TweenManager::moveLocal(Object& object, Vec3 position, float duration) {
    Transform& t = object.transform();
    return to(
        object, [&t] { return t.localPosition; }, [&t](Vec3 p) { t.localPosition = p; }, position, duration);
}

Tweener TweenManager::moveLocalX(Object& object, float x, float duration) {
    return localAxis(*this, object, &Vec3::x, x, duration);
}

Tweener TweenManager::moveLocalY(Object& object, float y, float duration) {
    return localAxis(*this, object, &Vec3::y, y, duration);
}

Tweener TweenManager::moveLocalZ(Object& object, float z, float duration) {
    return localAxis(*this, object, &Vec3::z, z, duration);
}

Tweener TweenManager::scale(Object& object, Vec3 scale, float duration) {
    Transform& t = object.transform();
    return to(
        object, [&t] { return t.localScale; }, [&t](Vec3 s) { t.localScale = s; }, scale, duration);
}

// The explicit `this->` is needed because the parameter `scale` hides the method of the same name.
Tweener TweenManager::scale(Object& object, float scale, float duration) {
    return this->scale(object, Vec3{scale, scale, scale}, duration);
}

Tweener TweenManager::rotate(Object& object, float degrees, float duration) {
    Transform& t = object.transform();
    return to(
        object, [&t] { return t.rotation(); }, [&t](float r) { t.setRotation(r); }, degrees, duration);
}

Tweener TweenManager::fade(ColorTarget& target, float alpha, float duration) {
    // A ColorTarget is not itself a Component, so this casts across to the component side of the
    // same instance to find the object that the tween belongs to.
    auto* component = dynamic_cast<Component*>(&target);
    if (component == nullptr) throw std::invalid_argument("a faded colour target must be a component");
    // The setter takes the current tint at each step and replaces its alpha alone, so a colour
    // change made during the fade is kept.
    return to(
        component->object(), [&target] { return target.tint().a; },
        [&target](float a) { target.setTint(target.tint().withAlpha(a)); }, alpha, duration);
}

}  // namespace keyfall::engine
