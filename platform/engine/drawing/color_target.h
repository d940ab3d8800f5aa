#pragma once

#include "platform/engine/math.h"

namespace keyfall::engine {

// Something drawn in a colour that fades and tints can change: sprites, texts, UI graphics.
class ColorTarget {
public:
    virtual ~ColorTarget() = default;
    virtual Color tint() const = 0;
    virtual void setTint(Color color) = 0;
};

}  // namespace keyfall::engine
