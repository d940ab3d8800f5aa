#pragma once

#include "platform/engine/math.h"

namespace keyfall::engine {

class Object;

// Position, scale and rotation (degrees about the screen's z axis) of an object relative to its
// parent, and the conversions to and from world space. Scale applies first, then rotation, then
// the move; z takes part in scale and position but not in rotation.
class Transform {
public:
    explicit Transform(Object& owner) : owner_(owner) {}

    Vec3 localPosition;
    Vec3 localScale{1, 1, 1};
    float localRotation = 0;

    // World position of the object's origin.
    Vec3 position() const;
    void setPosition(Vec3 world);
    // World rotation in degrees.
    float rotation() const;
    void setRotation(float worldDegrees);
    // Product of the scales up the hierarchy.
    Vec3 lossyScale() const;

    // A point in this object's local space, in world space, and back.
    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;

private:
    Object& owner_;
};

// Applies one level's scale, rotation and move to a point.
Vec3 applyLocal(Vec3 point, Vec3 position, Vec3 scale, float rotationDegrees);
// Undoes one level's move, rotation and scale.
Vec3 undoLocal(Vec3 point, Vec3 position, Vec3 scale, float rotationDegrees);

}  // namespace keyfall::engine
