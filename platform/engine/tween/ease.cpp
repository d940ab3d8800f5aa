/*
 * Maps a tween's linear progress to eased progress, one formula per ease, with u as the part still
 * to go.
 */
#include "platform/engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace keyfall::engine {

namespace {
// The usual overshoot of OutBack.
constexpr float backOvershoot = 1.70158f;
}  // namespace

float applyEase(Ease ease, float t) {
    // The ends are returned directly, so rounding in a formula cannot miss them.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    float u = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - u * u;
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * u * u;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - u * u * u;
        case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - 4 * u * u * u;
        case Ease::InOutSine: return (1 - std::cos(std::numbers::pi_v<float> * t)) / 2;
        // The bracket turns negative once u is below about 0.63, lifting the result above 1: t =
        // 0.5 gives about 1.088.
        case Ease::OutBack: return 1 - u * u * ((backOvershoot + 1) * u - backOvershoot);
    }
    return t;
}

}  // namespace keyfall::engine
