#pragma once

#include <set>
#include <utility>
#include <vector>

namespace keyfall::engine {

class BoxCollider2D;

// The per-frame overlap step of the box colliders in the scene: each trigger box whose object is
// active tells the listeners on its object of every other active box that overlaps it now and did
// not in the step before.
class TriggerStep {
public:
    void add(BoxCollider2D& collider);
    void remove(BoxCollider2D& collider);
    void step();

private:
    using Pair = std::pair<const BoxCollider2D*, const BoxCollider2D*>;

    std::vector<BoxCollider2D*> colliders_;
    // Trigger and entered box pairs that overlapped at the last step.
    std::set<Pair> overlapping_;
};

}  // namespace keyfall::engine
