/*
 * Detects boxes that have newly come into a trigger box and tells the listeners on the trigger's
 * object. Each step collects the pairs overlapping now, picks out those absent from the step
 * before, and calls listeners only after the scan is complete. Boxes are held as plain pointers,
 * so one must be removed before it is freed.
 */
#include "platform/engine/collision/trigger_step.h"

#include <algorithm>

#include "platform/engine/collision/box_collider_2d.h"
#include "platform/engine/objects/object.h"

namespace keyfall::engine {

namespace {

bool live(const BoxCollider2D& collider) { return collider.isActiveAndEnabled() && !collider.object().isDestroyed(); }

bool overlap(const Rect& a, const Rect& b) {
    // Strict comparisons: boxes that merely share an edge do not overlap.
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

}  // namespace

void TriggerStep::add(BoxCollider2D& collider) { colliders_.push_back(&collider); }

void TriggerStep::remove(BoxCollider2D& collider) {
    std::erase(colliders_, &collider);
    std::erase_if(overlapping_, [&](const Pair& pair) { return pair.first == &collider || pair.second == &collider; });
}

void TriggerStep::step() {
    // A listener may add or destroy objects; the boxes stay valid until the end of the frame.
    const std::vector<BoxCollider2D*> colliders = colliders_;
    std::set<Pair> overlapping;
    std::vector<std::pair<BoxCollider2D*, BoxCollider2D*>> entered;
    for (BoxCollider2D* trigger : colliders) {
        if (!trigger->isTrigger || !live(*trigger)) continue;
        const Rect area = trigger->worldBounds();
        for (BoxCollider2D* other : colliders) {
            if (&other->object() == &trigger->object() || !live(*other) || !overlap(area, other->worldBounds())) {
                continue;
            }
            overlapping.insert({trigger, other});
            if (!overlapping_.contains({trigger, other})) entered.emplace_back(trigger, other);
        }
    }
    // Stored before the calls, so that a box removed by a listener is erased from the new set as
    // well.
    overlapping_ = std::move(overlapping);
    for (auto [trigger, other] : entered) {
        // An earlier listener may have switched off or destroyed this trigger.
        if (!live(*trigger)) continue;
        for (const auto& component : trigger->object().components()) {
            if (auto* listener = dynamic_cast<TriggerListener2D*>(component.get())) listener->onTriggerEnter2D(*other);
        }
    }
}

}  // namespace keyfall::engine
