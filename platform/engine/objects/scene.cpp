/*
 * Runs objects through their life, from placement to release. Components in an active part of the
 * tree are awakened once and appended to live_, the flat list that the start, update and pause
 * calls walk in order of awakening. Destroying marks a subtree and queues it in pendingDestroy_;
 * flushDestroyed later notifies it, takes its components out of live_ and frees it. Rendering does
 * not use live_ but walks the hierarchy, so drawing follows tree order.
 */
#include "platform/engine/objects/scene.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/drawing/render_context.h"
#include "platform/engine/engine.h"

namespace keyfall::engine {

Scene::Scene(Engine& engine) : engine_(engine) {}

// Clearing here lets listeners and onDestroy run while the scene's members still exist.
Scene::~Scene() { clear(); }

Object& Scene::createObject(std::string name) { return add(std::make_unique<Object>(std::move(name))); }

Object& Scene::add(std::unique_ptr<Object> tree, Object* parent) {
    if (parent) return parent->addChild(std::move(tree));
    Object& added = *tree;
    roots_.push_back(std::move(tree));
    // Set before awakening, because awake may ask for the engine, which throws without a scene.
    added.setScene(this);
    if (added.activeInHierarchy()) awakenActive(added);
    return added;
}

Object& Scene::instantiate(const Template& tmpl, Object* parent) { return add(tmpl(), parent); }

Object& Scene::instantiate(const Template& tmpl, Vec3 position, float rotation, Object* parent) {
    std::unique_ptr<Object> tree = tmpl();
    // Placed before it comes alive, so its awake already sees the final position.
    Transform& t = tree->transform();
    t.localPosition = parent ? parent->transform().inverseTransformPoint(position) : position;
    // Rotations add up along the parents, so a world rotation of 90 under a parent at 30 is stored
    // as 60.
    t.localRotation = rotation - (parent ? parent->transform().rotation() : 0.0f);
    return add(std::move(tree), parent);
}

void Scene::destroy(Object& object) {
    if (object.destroyed_) return;
    // Nothing of a destroyed object runs again, though it is freed only at the end of the frame.
    object.visit([this](Object& o) {
        o.destroyed_ = true;
        for (auto& c : o.components_) engine_.scheduler().forget(c.get());
    });
    pendingDestroy_.push_back(&object);
}

void Scene::clear() {
    for (const auto& root : roots_) destroy(*root);
    flushDestroyed();
}

Object* Scene::find(std::string_view path) const {
    std::size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (const auto& root : roots_) {
        if (root->name() != first) continue;
        // The first root with the right name decides the result; later roots of the same name are
        // not tried.
        return slash == std::string_view::npos ? root.get() : root->find(path.substr(slash + 1));
    }
    return nullptr;
}

void Scene::addDestroyListener(std::function<void(Object&)> listener) {
    destroyListeners_.push_back(std::move(listener));
}

void Scene::startPending() {
    // Goes by index because start may awaken components, and the growing vector would invalidate
    // iterators. Those new components are reached in this same pass.
    for (std::size_t i = 0; i < live_.size(); ++i) {
        Component* c = live_[i];
        if (c->started_ || !c->isActiveAndEnabled() || c->object().isDestroyed()) continue;
        // Set before the call, so a start that throws is not called a second time.
        c->started_ = true;
        c->start();
    }
}

void Scene::updateAll() {
    for (std::size_t i = 0; i < live_.size(); ++i) {
        Component* c = live_[i];
        // A component awakened during this pass has not started, so its updates wait until
        // startPending has run again.
        if (!c->started_ || !c->isActiveAndEnabled() || c->object().isDestroyed()) continue;
        c->update();
    }
}

void Scene::notifyApplicationPause(bool paused) {
    for (std::size_t i = 0; i < live_.size(); ++i) {
        Component* c = live_[i];
        if (c->isActiveAndEnabled() && !c->object().isDestroyed()) c->onApplicationPause(paused);
    }
}

void Scene::flushDestroyed() {
    // Listeners and onDestroy may mark further objects; these land in the emptied queue and are
    // released in another round.
    while (!pendingDestroy_.empty()) {
        std::vector<Object*> batch;
        batch.swap(pendingDestroy_);
        // A marked object under a marked parent goes with its parent.
        std::erase_if(batch, [](Object* o) { return o->parent_ && o->parent_->destroyed_; });
        for (Object* object : batch) release(*object);
    }
}

// Works in separate passes over the subtree, so that each listener and onDestroy still finds the
// whole subtree in memory. Memory is freed at the very end, when the detached owner goes out of
// scope.
void Scene::release(Object& object) {
    object.visit([this](Object& o) {
        for (auto& listener : destroyListeners_) listener(o);
    });
    object.visit([this](Object& o) {
        for (auto& c : o.components_) {
            // A component that was never awakened gets no onDestroy either.
            if (!c->awoken_) continue;
            // Repeats what destroy() did, since work may have been scheduled for the component
            // after it was marked.
            engine_.scheduler().forget(c.get());
            c->onDestroy();
        }
    });
    object.visit([this](Object& o) {
        for (auto& c : o.components_) std::erase(live_, c.get());
    });
    std::unique_ptr<Object> owned = object.detachFromOwner();
}

void Scene::render(RenderContext& context) const {
    auto draw = [&](const Object& o, auto& self) -> void {
        // Returning here skips the descendants too, so checking the object's own flag is enough.
        if (!o.activeSelf() || o.destroyed_) return;
        for (const auto& c : o.components_) {
            if (c->enabled()) c->render(context);
        }
        for (const auto& child : o.children_) self(*child, self);
    };
    for (const auto& root : roots_) draw(*root, draw);
}

void Scene::awakenActive(Object& subtree) {
    auto walk = [&](Object& o, auto& self) -> void {
        if (!o.active_) return;
        // Indexed because awake may add components or children and so reallocate these vectors.
        for (std::size_t i = 0; i < o.components_.size(); ++i) awaken(*o.components_[i]);
        for (std::size_t i = 0; i < o.children_.size(); ++i) self(*o.children_[i], self);
    };
    walk(subtree, walk);
}

void Scene::awaken(Component& component) {
    if (component.awoken_) return;
    // Set before awake runs, so an awake that leads back here for the same component does not
    // awaken it twice.
    component.awoken_ = true;
    live_.push_back(&component);
    component.awake();
}

}  // namespace keyfall::engine
