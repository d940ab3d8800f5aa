/*
 * Keeps the object tree: who owns whom, which scene a subtree belongs to and when it must be
 * awakened. The owning pointer sits in the parent's children_ or in the scene's roots_, while
 * parent_ and scene_ are plain back pointers that have to change together with it. Steps that can
 * make a subtree active in a scene hand it to the scene's awaken calls last, once ownership and
 * back pointers are in place, because awake runs component code that may look at the tree.
 */
#include "platform/engine/objects/object.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/objects/scene.h"

namespace keyfall::engine {

Object::Object(std::string name) : name_(std::move(name)) {}

Object::~Object() = default;

bool Object::activeInHierarchy() const {
    for (const Object* o = this; o != nullptr; o = o->parent_) {
        if (!o->active_) return false;
    }
    return true;
}

void Object::setActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    // With an inactive ancestor nothing is awakened now; activating that ancestor later walks down
    // to this object.
    if (active && scene_ && activeInHierarchy()) scene_->awakenActive(*this);
}

Object& Object::addChild(std::unique_ptr<Object> child) {
    Object& added = *child;
    child->parent_ = this;
    children_.push_back(std::move(child));
    added.setScene(scene_);
    if (scene_ && added.activeInHierarchy()) scene_->awakenActive(added);
    return added;
}

Object& Object::createChild(std::string name) { return addChild(std::make_unique<Object>(std::move(name))); }

void Object::setParent(Object* parent, bool worldPositionStays) {
    if (parent_ == parent) return;
    // Walks up from the new parent. Meeting this object on the way, or at the first step, means
    // the move would close a loop in which the subtree owns itself.
    for (const Object* o = parent; o != nullptr; o = o->parent_) {
        if (o == this) throw std::logic_error("an object cannot become a child of its own descendant");
    }
    Scene* scene = parent ? parent->scene_ : scene_;
    if (scene == nullptr) throw std::logic_error("object '" + name_ + "' has no scene to move to");

    // World values are read before the move because they are computed from the old parent chain.
    Vec3 worldPosition = transform_.position();
    float worldRotation = transform_.rotation();
    Vec3 worldScale = transform_.lossyScale();

    // Has to run before parent_ changes, since detachFromOwner uses parent_ to find the list that
    // owns this object.
    std::unique_ptr<Object> self = detachFromOwner();
    parent_ = parent;
    if (parent) {
        parent->children_.push_back(std::move(self));
    } else {
        scene->roots_.push_back(std::move(self));
    }
    setScene(scene);

    if (worldPositionStays) {
        Vec3 parentScale = parent ? parent->transform_.lossyScale() : Vec3{1, 1, 1};
        // Divides the parent's scale out: world scale 2 under a parent of scale 4 gives local
        // scale 0.5. On an axis where the parent's scale is 0 the world scale is taken as it is.
        auto ratio = [](float a, float b) { return b == 0 ? a : a / b; };
        transform_.localScale = {ratio(worldScale.x, parentScale.x), ratio(worldScale.y, parentScale.y),
                                 ratio(worldScale.z, parentScale.z)};
        transform_.setRotation(worldRotation);
        transform_.setPosition(worldPosition);
    }
    if (activeInHierarchy()) scene->awakenActive(*this);
}

int Object::siblingIndex() const {
    const auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& o) { return o.get() == this; });
    return static_cast<int>(it - siblings.begin());
}

Object* Object::find(std::string_view path) const {
    const Object* current = this;
    // Takes one name per round, so "Center/Progress" finds Center and then looks for Progress in
    // it. An empty path gives this object itself. The first child with a matching name is the only
    // one followed, even if a later namesake holds the rest of the path.
    while (!path.empty() && current != nullptr) {
        std::size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const Object* next = nullptr;
        for (const auto& child : current->children_) {
            if (child->name_ == name) {
                next = child.get();
                break;
            }
        }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Object*>(current);
}

Engine* Object::engine() const { return scene_ ? &scene_->engine() : nullptr; }

void Object::attachComponent(std::unique_ptr<Component> component) {
    Component& attached = *component;
    attached.object_ = this;
    components_.push_back(std::move(component));
    if (scene_ && activeInHierarchy()) scene_->awaken(attached);
}

std::unique_ptr<Object> Object::detachFromOwner() {
    auto& owner = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(owner.begin(), owner.end(), [&](const auto& o) { return o.get() == this; });
    // The pointer is moved out first, so the erase removes an empty slot and does not free the
    // object.
    std::unique_ptr<Object> self = std::move(*it);
    owner.erase(it);
    return self;
}

void Object::setScene(Scene* scene) {
    // Each object stores its own scene pointer, so the whole subtree is updated.
    visit([scene](Object& o) { o.scene_ = scene; });
}

}  // namespace keyfall::engine
