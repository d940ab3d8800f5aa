#pragma once

namespace keyfall::engine {
class Engine;
class Object;
}  // namespace keyfall::engine

namespace keyfall::ui {

class EventSystem;

// The UI's step at the start of every frame (the engine's BeforeUpdate phase): rect transforms catch
// up with a resized window, then the scene's event system routes the pointer, so every update of the
// frame sees its clicks. One per engine, installed by the first canvas or event system; it lives as
// long as the engine, while event systems come and go with their scenes.
class UiFrame {
public:
    // The engine's UI step, installed on first use.
    static UiFrame& of(engine::Engine& engine);
    // The engine's UI step if one is installed, else nullptr.
    static UiFrame* find(engine::Engine& engine);

    EventSystem* eventSystem() const { return eventSystem_; }
    void setEventSystem(EventSystem* eventSystem) { eventSystem_ = eventSystem; }

private:
    explicit UiFrame(engine::Engine& engine) : engine_(engine) {}
    void run();
    void forget(const engine::Object& object);

    engine::Engine& engine_;
    EventSystem* eventSystem_ = nullptr;
};

}  // namespace keyfall::ui
