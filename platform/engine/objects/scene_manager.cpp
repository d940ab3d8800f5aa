/*
 * Replaces the scene's content over several frames. loadAsync records a pending load, and later
 * calls of advance move its progress on and finally clear and rebuild the scene, while the caller
 * watches the shared SceneLoad. A new loadAsync before that point takes the earlier one's place,
 * whose isDone then stays false.
 */
#include "platform/engine/objects/scene_manager.h"

#include <stdexcept>

#include "platform/engine/objects/scene.h"

namespace keyfall::engine {

void SceneManager::add(std::string name, Builder build, int readingFrames) {
    if (readingFrames < 1) throw std::invalid_argument("a scene is read in one frame at least");
    builders_[std::move(name)] = {std::move(build), readingFrames};
}

std::shared_ptr<const SceneLoad> SceneManager::loadAsync(const std::string& name) {
    if (!has(name)) throw std::invalid_argument("no scene named '" + name + "'");
    pending_ = std::make_shared<SceneLoad>();
    pending_->name = name;
    pendingFrames_ = 0;
    return pending_;
}

void SceneManager::advance() {
    if (!pending_) return;
    const Entry& entry = builders_.at(pending_->name);
    // With readingFrames 3, three calls report 0.3, 0.6 and 0.9, and the fourth builds the scene.
    if (++pendingFrames_ <= entry.readingFrames) {
        pending_->progress = 0.9f * static_cast<float>(pendingFrames_) / static_cast<float>(entry.readingFrames);
        return;
    }
    // Emptying pending_ first keeps a load requested during the clear or the build for later
    // calls.
    std::shared_ptr<SceneLoad> load = std::move(pending_);
    scene_.clear();
    active_ = load->name;
    entry.build(scene_);
    load->progress = 1;
    load->isDone = true;
}

}  // namespace keyfall::engine
