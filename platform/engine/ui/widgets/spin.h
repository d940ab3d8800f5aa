#pragma once

#include "platform/engine/engine.h"
#include "platform/engine/objects/component.h"
#include "platform/engine/objects/object.h"

namespace keyfall::ui {

// Turns its object at a steady rate while it is active: a spinner's motion.
class Spin : public engine::Component {
public:
    float degreesPerSecond = -360;

    void update() override { transform().localRotation += degreesPerSecond * engine().time().deltaTime(); }
};

}  // namespace keyfall::ui
