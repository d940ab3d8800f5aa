/*
 * Replaces the scene in two calls of advance: the first after loadAsync only reports progress 0.9,
 * and the second clears the scene, runs the named builder and marks the load done. Until that
 * second call the old objects stay in place.
 */
#include "platform/engine/scene_manager.h"

#include <stdexcept>

#include "platform/engine/scene.h"

namespace keyfall::engine {

void SceneManager::add(std::string name, Builder build) { builders_[std::move(name)] = std::move(build); }

std::shared_ptr<const SceneLoad> SceneManager::loadAsync(const std::string& name) {
    if (!has(name)) throw std::invalid_argument("no scene named '" + name + "'");
    pending_ = std::make_shared<SceneLoad>();
    pending_->name = name;
    pendingFrames_ = 0;
    return pending_;
}

void SceneManager::advance() {
    if (!pending_) return;
    if (++pendingFrames_ == 1) {
        pending_->progress = 0.9f;
        return;
    }
    // Moving the load out leaves pending_ empty, so a load requested during the clear or the build
    // is kept for the next call.
    std::shared_ptr<SceneLoad> load = std::move(pending_);
    scene_.clear();
    active_ = load->name;
    builders_.at(load->name)(scene_);
    load->progress = 1;
    load->isDone = true;
}

}  // namespace keyfall::engine
