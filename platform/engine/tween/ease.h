#pragma once

namespace keyfall::engine {

// How a tween's progress runs from 0 to 1 over its duration. Tweens use OutQuad unless told otherwise.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InOutSine,
    OutBack,  // overshoots the end by about 10 % before settling on it
};

// The eased progress at `t` (0 to 1); every ease gives exactly 0 at the start and 1 at the end.
float applyEase(Ease ease, float t);

}  // namespace keyfall::engine
