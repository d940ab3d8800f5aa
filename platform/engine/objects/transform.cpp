/*
 * Converts points, rotations and scales between an object's local space and the world by walking
 * its parents. Nothing is cached, so a change to an ancestor shows in the next query. Going to
 * world space applies the levels from the object outwards, while the way back recurses to the root
 * first and undoes them inwards. The setters express the world value in the parent's terms and
 * change this object's local value alone.
 */
#include "platform/engine/objects/transform.h"

#include <cmath>
#include <numbers>

#include "platform/engine/objects/object.h"

namespace keyfall::engine {

namespace {
float toRadians(float degrees) { return degrees * std::numbers::pi_v<float> / 180.0f; }
// A scale of 0 has flattened the axis and its coordinate is lost, so undoing it gives 0 instead of
// infinity or NaN.
float divided(float a, float b) { return b == 0 ? 0 : a / b; }
}  // namespace

Vec3 applyLocal(Vec3 point, Vec3 position, Vec3 scale, float rotationDegrees) {
    Vec3 s = scaled(point, scale);
    float c = std::cos(toRadians(rotationDegrees));
    float n = std::sin(toRadians(rotationDegrees));
    // Point (1, 0) with scale 2, rotation 90 and position (5, 0) is scaled to (2, 0), turned to
    // (0, 2) and moved to (5, 2).
    return {s.x * c - s.y * n + position.x, s.x * n + s.y * c + position.y, s.z + position.z};
}

Vec3 undoLocal(Vec3 point, Vec3 position, Vec3 scale, float rotationDegrees) {
    Vec3 d = point - position;
    float c = std::cos(toRadians(rotationDegrees));
    float n = std::sin(toRadians(rotationDegrees));
    // Turns by the opposite angle: (5, 2) from the example above is moved back to (0, 2), turned
    // to (2, 0) and then divided to (1, 0).
    Vec3 r{d.x * c + d.y * n, -d.x * n + d.y * c, d.z};
    return {divided(r.x, scale.x), divided(r.y, scale.y), divided(r.z, scale.z)};
}

Vec3 Transform::transformPoint(Vec3 local) const {
    Vec3 p = applyLocal(local, localPosition, localScale, localRotation);
    for (const Object* o = owner_.parent(); o != nullptr; o = o->parent()) {
        const Transform& t = o->transform();
        p = applyLocal(p, t.localPosition, t.localScale, t.localRotation);
    }
    return p;
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    Vec3 inParent = owner_.parent() ? owner_.parent()->transform().inverseTransformPoint(world) : world;
    return undoLocal(inParent, localPosition, localScale, localRotation);
}

Vec3 Transform::position() const {
    // Starts at the parent, because localPosition is already given in the parent's space.
    return owner_.parent() ? owner_.parent()->transform().transformPoint(localPosition) : localPosition;
}

void Transform::setPosition(Vec3 world) {
    localPosition = owner_.parent() ? owner_.parent()->transform().inverseTransformPoint(world) : world;
}

float Transform::rotation() const {
    float r = localRotation;
    // The sum is not wrapped: 350 under a parent at 20 gives 370.
    for (const Object* o = owner_.parent(); o != nullptr; o = o->parent()) r += o->transform().localRotation;
    return r;
}

void Transform::setRotation(float worldDegrees) {
    localRotation = worldDegrees - (owner_.parent() ? owner_.parent()->transform().rotation() : 0.0f);
}

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale;
    for (const Object* o = owner_.parent(); o != nullptr; o = o->parent()) s = scaled(s, o->transform().localScale);
    return s;
}

}  // namespace keyfall::engine
