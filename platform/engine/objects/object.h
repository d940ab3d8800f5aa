#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/objects/component.h"
#include "platform/engine/objects/transform.h"

namespace keyfall::engine {

class Engine;
class Scene;

// A scene object: a name, an active flag, a transform, ordered children and components.
// Objects are built detached (by templates) and come alive when placed in a scene.
class Object {
public:
    explicit Object(std::string name = "Object");
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    bool activeSelf() const { return active_; }
    // Active itself and through all of its parents.
    bool activeInHierarchy() const;
    void setActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    Object* parent() const { return parent_; }
    std::size_t childCount() const { return children_.size(); }
    Object& child(std::size_t index) const { return *children_.at(index); }
    // Takes a child into this object, keeping the child's local transform.
    Object& addChild(std::unique_ptr<Object> child);
    Object& createChild(std::string name);
    // Moves this object under another one (or to the scene's top level with nullptr).
    void setParent(Object* parent, bool worldPositionStays = true);
    int siblingIndex() const;
    // The descendant at a path of child names such as "Center/Progress", or nullptr.
    Object* find(std::string_view path) const;

    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& component = *owned;
        attachComponent(std::move(owned));
        return component;
    }
    template <class T>
    T* getComponent() const {
        for (const auto& c : components_) {
            if (auto* found = dynamic_cast<T*>(c.get())) return found;
        }
        return nullptr;
    }
    // This object's component, else the nearest ancestor's.
    template <class T>
    T* findInParents() const {
        for (const Object* o = this; o != nullptr; o = o->parent_) {
            if (T* found = o->getComponent<T>()) return found;
        }
        return nullptr;
    }
    // This object's component, else the first found depth-first among the descendants.
    template <class T>
    T* findInChildren(bool includeInactive = true) const {
        std::vector<T*> all = findAllInChildren<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }
    // Every such component: this object's first, then the descendants' in hierarchy order.
    template <class T>
    std::vector<T*> findAllInChildren(bool includeInactive = true) const {
        std::vector<T*> found;
        visit([&](const Object& o) {
            if (!includeInactive && !o.activeInHierarchy()) return;
            for (const auto& c : o.components_) {
                if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
            }
        });
        return found;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Visits this object and its descendants depth-first in hierarchy order.
    template <class Visitor>
    void visit(Visitor&& visitor) const {
        visitor(*this);
        for (const auto& child : children_) static_cast<const Object&>(*child).visit(visitor);
    }
    // The same for changes; children added on the way are visited too.
    template <class Visitor>
    void visit(Visitor&& visitor) {
        visitor(*this);
        for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->visit(visitor);
    }

    // The scene the object lives in, or nullptr while detached.
    Scene* scene() const { return scene_; }
    Engine* engine() const;
    // Marked by Scene::destroy; gone at the end of the frame.
    bool isDestroyed() const { return destroyed_; }

private:
    friend class Scene;
    void attachComponent(std::unique_ptr<Component> component);
    std::unique_ptr<Object> detachFromOwner();
    void setScene(Scene* scene);

    std::string name_;
    bool active_ = true;
    bool destroyed_ = false;
    Transform transform_{*this};
    Object* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace keyfall::engine
