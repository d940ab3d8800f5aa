#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace keyfall::engine {

class Scene;

// A scene change under way: its progress runs from 0 to 1 and it is done once the new scene stands.
struct SceneLoad {
    std::string name;
    float progress = 0;
    bool isDone = false;
};

// Named scenes, each built by a function into the emptied scene. A load reads its scene for a number
// of frames (one unless the scene says more), its progress climbing evenly to 0.9, then replaces
// every object in the next frame and reports it done.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    explicit SceneManager(Scene& scene) : scene_(scene) {}

    void add(std::string name, Builder build, int readingFrames = 1);
    bool has(const std::string& name) const { return builders_.contains(name); }
    // Begins replacing the scene; an unknown name is an error.
    std::shared_ptr<const SceneLoad> loadAsync(const std::string& name);
    // The scene built last, empty before the first.
    const std::string& activeScene() const { return active_; }

    // Moves a pending load on; called by the engine at the end of each frame.
    void advance();

private:
    Scene& scene_;
    struct Entry {
        Builder build;
        int readingFrames;
    };
    std::map<std::string, Entry> builders_;
    std::shared_ptr<SceneLoad> pending_;
    int pendingFrames_ = 0;
    std::string active_;
};

}  // namespace keyfall::engine
