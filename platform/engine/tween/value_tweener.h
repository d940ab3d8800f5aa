/*
 * Blends a value between two ends and writes it through a setter. The base class calls capture
 * once, before the first apply, and the ends are then kept, so applying progress 0 on a rewind
 * writes the original start back.
 */
#pragma once

#include <cmath>
#include <functional>

#include "platform/engine/math.h"
#include "platform/engine/tween/tweener_core.h"

namespace keyfall::engine::detail {

// std::lerp returns exactly a at 0 and b at 1, which apply has to guarantee.
inline float interpolate(float a, float b, float t) { return std::lerp(a, b, t); }
inline Vec2 interpolate(Vec2 a, Vec2 b, float t) { return {std::lerp(a.x, b.x, t), std::lerp(a.y, b.y, t)}; }
inline Vec3 interpolate(Vec3 a, Vec3 b, float t) {
    return {std::lerp(a.x, b.x, t), std::lerp(a.y, b.y, t), std::lerp(a.z, b.z, t)};
}

// A tween of a value read and written through a getter and a setter.
template <class T>
class ValueTweener : public TweenerCore {
public:
    ValueTweener(TweenManager& manager, Object& target, std::function<T()> get, std::function<void(T)> set, T end,
                 float duration)
        : TweenerCore(manager, target, duration), get_(std::move(get)), set_(std::move(set)), end_(end) {}

protected:
    void capture(bool relative) override {
        from_ = get_();
        // From a start of 3, an end of 2 gives 5 when relative and 2 otherwise.
        to_ = relative ? from_ + end_ : end_;
    }
    void apply(float progress) override { set_(interpolate(from_, to_, progress)); }

private:
    std::function<T()> get_;
    std::function<void(T)> set_;
    T end_;
    T from_{};
    T to_{};
};

}  // namespace keyfall::engine::detail
