#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/objects/object.h"

namespace keyfall::engine {

class Engine;
class RenderContext;

// A template builds a detached object tree; instantiating it brings the tree to life.
using Template = std::function<std::unique_ptr<Object>()>;

// The live objects of the running game and their lifecycle calls.
class Scene {
public:
    explicit Scene(Engine& engine);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Engine& engine() const { return engine_; }

    // A new empty object at the top level.
    Object& createObject(std::string name);
    // Brings a built tree to life at the top level, or under `parent`, keeping its local transform.
    Object& add(std::unique_ptr<Object> tree, Object* parent = nullptr);
    // Builds a template and brings it to life; the root keeps the template's local transform.
    Object& instantiate(const Template& tmpl, Object* parent = nullptr);
    // Builds a template and brings it to life with its root at a world position and rotation.
    Object& instantiate(const Template& tmpl, Vec3 position, float rotation, Object* parent = nullptr);
    // Destroys an object and its descendants at the end of the frame.
    void destroy(Object& object);
    // Destroys every object now (a change of scene).
    void clear();

    const std::vector<std::unique_ptr<Object>>& roots() const { return roots_; }
    // The object at a path of names from the top level, such as "Canvas/Header/Score".
    Object* find(std::string_view path) const;
    // The first component of a type anywhere in the scene, in hierarchy order.
    template <class T>
    T* findComponent() const {
        for (const auto& root : roots_) {
            if (T* found = root->findInChildren<T>()) return found;
        }
        return nullptr;
    }

    // Called with every object that is about to be destroyed, before its components' onDestroy.
    void addDestroyListener(std::function<void(Object&)> listener);

    // Frame steps, called by the engine in this order.
    void startPending();
    void updateAll();
    void notifyApplicationPause(bool paused);
    void flushDestroyed();
    void render(RenderContext& context) const;

private:
    friend class Object;
    // Awakens the components of a subtree that has just become active in this scene.
    void awakenActive(Object& subtree);
    void awaken(Component& component);
    void release(Object& object);

    Engine& engine_;
    std::vector<std::unique_ptr<Object>> roots_;
    std::vector<Component*> live_;
    std::vector<Object*> pendingDestroy_;
    std::vector<std::function<void(Object&)>> destroyListeners_;
};

}  // namespace keyfall::engine
