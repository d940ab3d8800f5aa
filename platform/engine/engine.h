#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "platform/engine/collision/trigger_step.h"
#include "platform/engine/drawing/camera.h"
#include "platform/engine/drawing/draw_list.h"
#include "platform/engine/input/input.h"
#include "platform/engine/log.h"
#include "platform/engine/objects/scene.h"
#include "platform/engine/objects/scene_manager.h"
#include "platform/engine/services.h"
#include "platform/engine/time/scheduler.h"
#include "platform/engine/time/time.h"
#include "platform/engine/tween/tween_manager.h"

namespace keyfall::engine {

// Where a frame system runs within a frame.
enum class FramePhase {
    BeforeUpdate,   // after input, before any component's update (web polling, UI events)
    AfterRoutines,  // after updates and routines (tweens)
    Late,           // last, before destroyed objects go (layout)
};

// A screen size that game code asked the backend for.
struct ResolutionRequest {
    int width;
    int height;
    bool fullScreen;
};

// The engine the game runs in: one scene, its clock, input, camera, scheduler, tweens and log. A backend
// drives it one frame at a time and draws what it reports.
//
// A frame: game time advances; input takes the new events; pause notifications reach the
// components; BeforeUpdate systems; `start` of components new to the frame; every `update`; due
// routines and delayed calls; AfterRoutines (the tweens first, then the trigger step) and Late systems; destroyed
// objects go, and their tweens with them; a pending scene change moves on.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Log& log() { return log_; }
    const Time& time() const { return time_; }
    Input& input() { return input_; }
    Camera& camera() { return camera_; }
    Scheduler& scheduler() { return scheduler_; }
    TweenManager& tweens() { return tweens_; }
    Scene& scene() { return scene_; }
    SceneManager& scenes() { return scenes_; }
    Services& services() { return services_; }
    TriggerStep& triggers() { return triggers_; }

    // Adds a step that runs every frame in the given phase, after those added before it.
    void addSystem(FramePhase phase, std::function<void()> step);

    // The window's size in pixels, as the backend reports it.
    void setScreenSize(int width, int height) { camera_.setPixelSize(width, height); }
    int screenWidth() const { return camera_.pixelWidth(); }
    int screenHeight() const { return camera_.pixelHeight(); }
    // Asks the backend for another screen size; it takes the request before the next frame.
    void requestResolution(ResolutionRequest request) { resolutionRequest_ = request; }
    std::optional<ResolutionRequest> takeResolutionRequest();

    // An event that code raises, as if it came from the player: it joins the next frame's events.
    void queueInput(InputEvent event) { queuedInput_.push_back(std::move(event)); }

    // Asks the backend to end the program after this frame.
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Asks for the next frame at the full frame rate, whatever the picture does: a live play field, a
    // playing animation. Holds for the frame that asks.
    void keepAwake() { awake_ = true; }
    // Asks for a frame within `seconds` of game time even if nothing else moves: a caret's next blink.
    // Holds for the frame that asks.
    void wakeWithin(double seconds);
    // How long the backend may rest before the next frame is wanted, in seconds of game time: 0 when a
    // frame is wanted at the full rate (asked for, a tween playing, a routine waiting a frame), the
    // time to the next timed wake-up otherwise, infinity when nothing waits. A backend that rests
    // still runs a frame when input comes.
    double secondsUntilWanted() const;

    // Runs one frame that follows the previous one by `dt` seconds; `afterRest` when the backend rested
    // before it, so that the long gap does not count in the smoothed frame time.
    void frame(float dt, std::span<const InputEvent> events = {}, bool afterRest = false);
    // What the current scene looks like, back to front. Draws in a still pass.
    DrawList draw() const;

    // A stretch in which nothing in the scene changes (a draw, one pointer hit test), so that what many
    // objects ask of their ancestors' layout may be worked out once. Its number is new every time one
    // opens; 0 outside one. A pass opened inside another is part of it.
    class StillPass {
    public:
        explicit StillPass(const Engine& engine);
        ~StillPass();
        StillPass(const StillPass&) = delete;
        StillPass& operator=(const StillPass&) = delete;

    private:
        const Engine& engine_;
        std::uint64_t outer_;
    };
    std::uint64_t stillPass() const { return stillPass_; }

private:
    void runSystems(FramePhase phase);

    Log log_;
    Time time_;
    Input input_;
    Camera camera_;
    Services services_;
    Scheduler scheduler_{time_, log_};
    TweenManager tweens_{time_};
    TriggerStep triggers_;
    std::vector<std::pair<FramePhase, std::function<void()>>> systems_;
    std::optional<ResolutionRequest> resolutionRequest_;
    bool quitRequested_ = false;
    bool awake_ = false;
    double wakeWithin_ = std::numeric_limits<double>::infinity();
    std::vector<InputEvent> queuedInput_;
    std::vector<InputEvent> frameInput_;
    mutable std::uint64_t stillPass_ = 0;
    mutable std::uint64_t stillPassesOpened_ = 0;
    // Last, so that objects go first and their onDestroy still finds the engine whole.
    Scene scene_{*this};
    SceneManager scenes_{scene_};
};

}  // namespace keyfall::engine
