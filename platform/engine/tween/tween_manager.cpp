/*
 * Creates tweens, tracks them in two lists and advances the playing ones once a frame. The weak
 * list reaches tweens for rewind, kill and shutdown without keeping them alive; the strong list
 * holds those that play until a step finds them stopped. New tweens of each kind pass through
 * adopt, which registers them and starts them.
 */
#include "platform/engine/tween/tween_manager.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/objects/object.h"
#include "platform/engine/time/time.h"
#include "platform/engine/tween/path_tweener.h"
#include "platform/engine/tween/sequence_core.h"
#include "platform/engine/tween/value_tweener.h"

namespace keyfall::engine {

TweenManager::TweenManager(const Time& time) : time_(time) {}

template <class Core>
std::shared_ptr<Core> TweenManager::adopt(std::shared_ptr<Core> tween) {
    tweens_.push_back(tween);
    tween->play();
    return tween;
}

TweenManager::~TweenManager() {
    // Handles may outlive the manager; their tweens stay dead.
    for (const auto& entry : tweens_) {
        if (auto tween = entry.lock()) tween->orphan();
    }
}

Tweener TweenManager::to(Object& owner, std::function<float()> get, std::function<void(float)> set, float end,
                         float duration) {
    return Tweener(adopt(
        std::make_shared<detail::ValueTweener<float>>(*this, owner, std::move(get), std::move(set), end, duration)));
}

Tweener TweenManager::to(Object& owner, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end,
                         float duration) {
    return Tweener(adopt(
        std::make_shared<detail::ValueTweener<Vec2>>(*this, owner, std::move(get), std::move(set), end, duration)));
}

Tweener TweenManager::to(Object& owner, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end,
                         float duration) {
    return Tweener(adopt(
        std::make_shared<detail::ValueTweener<Vec3>>(*this, owner, std::move(get), std::move(set), end, duration)));
}

// The tweener's constructor throws on an empty path or a resolution below 1 before adopt runs, so
// a rejected path is never registered.
Tweener TweenManager::path(Object& object, std::vector<Vec3> waypoints, float duration, int resolution) {
    return Tweener(
        adopt(std::make_shared<detail::PathTweener>(*this, object, std::move(waypoints), duration, resolution)));
}

Sequence TweenManager::sequence() { return Sequence(adopt(std::make_shared<detail::SequenceCore>(*this))); }

void TweenManager::rewind(const Object& target) {
    for (const auto& entry : tweens_) {
        auto tween = entry.lock();
        // Sequences report a null target, so they never match here.
        if (tween && tween->target() == &target) tween->rewind();
    }
}

void TweenManager::kill(const Object& target) {
    for (const auto& entry : tweens_) {
        auto tween = entry.lock();
        // Asks animates rather than comparing targets, which lets a sequence match through the
        // tweens it holds.
        if (tween && tween->animates(target)) tween->kill();
    }
}

void TweenManager::step() {
    std::uint64_t frame = time_.frameCount();
    // A copy: callbacks may start, kill or let go of tweens.
    std::vector<std::shared_ptr<detail::TweenCore>> due = playing_;
    for (const auto& tween : due) {
        // Checked again for each tween, since a callback earlier in this loop may have stopped it.
        // A tween that began to play in frame 7 first moves in frame 8.
        if (tween->isPlaying() && tween->playFrame() < frame) tween->advance(time_.deltaTime());
    }
    std::erase_if(playing_, [](const auto& tween) { return !tween->isPlaying(); });
    // `due` still holds the tweens that ended in this step, so their weak entries go in a later
    // step at the earliest.
    std::erase_if(tweens_, [](const auto& entry) { return entry.expired(); });
}

bool TweenManager::anyPlaying() const {
    // The list may still hold paused or killed tweens until the next step sweeps it, so its size
    // alone would not tell.
    return std::any_of(playing_.begin(), playing_.end(), [](const auto& tween) { return tween->isPlaying(); });
}

std::uint64_t TweenManager::currentFrame() const { return time_.frameCount(); }

void TweenManager::activate(std::shared_ptr<detail::TweenCore> tween) {
    // A tween listed twice would advance twice in a step, moving 0.2 seconds in a 0.1 second
    // frame.
    if (std::find(playing_.begin(), playing_.end(), tween) == playing_.end()) playing_.push_back(std::move(tween));
}

// Drops the manager's own hold on the tween, so it lives on only through other owners. Expired
// entries lock to null and do not match.
void TweenManager::forget(const detail::TweenCore& tween) {
    std::erase_if(playing_, [&](const auto& t) { return t.get() == &tween; });
    std::erase_if(tweens_, [&](const auto& entry) { return entry.lock().get() == &tween; });
}

}  // namespace keyfall::engine
