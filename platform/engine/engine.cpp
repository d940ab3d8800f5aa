/*
 * Runs the game one frame at a time and reports to the backend what to draw and how long it may
 * rest. Each frame gathers backend and queued events, feeds clock and input, and then takes the
 * scene, the scheduler and the registered systems through fixed phases. Requests to stay awake are
 * collected during a frame and read after it. Drawing is a separate const pass over the scene.
 */
#include "platform/engine/engine.h"

#include <algorithm>
#include <limits>

#include "platform/engine/drawing/render_context.h"

namespace keyfall::engine {

Engine::Engine() {
    // Registering here puts these two ahead of other steps added later to the same phase.
    addSystem(FramePhase::AfterRoutines, [this] { tweens_.step(); });
    addSystem(FramePhase::AfterRoutines, [this] { triggers_.step(); });
    scene_.addDestroyListener([this](Object& object) { tweens_.kill(object); });
}

// Clearing in the body removes the objects while all members still exist, including scenes_, which
// is destroyed before scene_.
Engine::~Engine() { scene_.clear(); }

void Engine::addSystem(FramePhase phase, std::function<void()> step) { systems_.emplace_back(phase, std::move(step)); }

std::optional<ResolutionRequest> Engine::takeResolutionRequest() {
    std::optional<ResolutionRequest> request = resolutionRequest_;
    resolutionRequest_.reset();
    return request;
}

// The soonest request wins: 0.5 followed by 2 leaves 0.5, and a negative time counts as 0.
void Engine::wakeWithin(double seconds) { wakeWithin_ = std::min(wakeWithin_, std::max(0.0, seconds)); }

double Engine::secondsUntilWanted() const {
    if (awake_ || tweens_.anyPlaying()) return 0;
    return std::min(wakeWithin_, scheduler_.secondsUntilDue());
}

void Engine::frame(float dt, std::span<const InputEvent> backendEvents, bool afterRest) {
    awake_ = false;
    wakeWithin_ = std::numeric_limits<double>::infinity();
    std::span<const InputEvent> events = backendEvents;
    if (!queuedInput_.empty()) {
        // The span needs storage that outlives the cleared queue. Anything queued later in this
        // frame waits for the next one.
        frameInput_.assign(backendEvents.begin(), backendEvents.end());
        frameInput_.insert(frameInput_.end(), queuedInput_.begin(), queuedInput_.end());
        queuedInput_.clear();
        events = frameInput_;
    }
    time_.advance(dt, afterRest);
    input_.beginFrame(events);
    for (const InputEvent& event : events) {
        if (event.type == InputEvent::Type::Pause) scene_.notifyApplicationPause(true);
        if (event.type == InputEvent::Type::Resume) scene_.notifyApplicationPause(false);
        if (event.type == InputEvent::Type::SoundOutputLost) {
            // What was playing stops where it was heard and waits for the player, as after the app was away.
            scene_.notifyApplicationPause(true);
            scene_.notifyApplicationPause(false);
        }
    }
    runSystems(FramePhase::BeforeUpdate);
    scene_.startPending();
    scene_.updateAll();
    scheduler_.tick();
    runSystems(FramePhase::AfterRoutines);
    runSystems(FramePhase::Late);
    scene_.flushDestroyed();
    scenes_.advance();
}

Engine::StillPass::StillPass(const Engine& engine) : engine_(engine), outer_(engine.stillPass_) {
    // Numbers come from a counter that is not reset, so results kept under an earlier pass cannot
    // match a new one. A nested pass keeps the outer number, and closing it restores that number.
    if (outer_ == 0) engine.stillPass_ = ++engine.stillPassesOpened_;
}

Engine::StillPass::~StillPass() { engine_.stillPass_ = outer_; }

DrawList Engine::draw() const {
    StillPass still(*this);
    DrawList list;
    RenderContext context(camera_, list);
    scene_.render(context);
    list.sort();
    return list;
}

void Engine::runSystems(FramePhase phase) {
    for (std::size_t i = 0; i < systems_.size(); ++i) {
        if (systems_[i].first == phase) systems_[i].second();
    }
}

}  // namespace keyfall::engine
