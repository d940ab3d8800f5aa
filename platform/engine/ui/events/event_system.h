#pragma once

#include "platform/engine/math.h"
#include "platform/engine/objects/component.h"
#include "platform/engine/ui/events/pointer_handlers.h"

namespace keyfall::engine {
class Engine;
class Object;
}  // namespace keyfall::engine

namespace keyfall::ui {

class Graphic;

// Routes the primary pointer to the UI, one per scene. Each frame, before any component's update (the
// UI's frame step in the engine's BeforeUpdate phase), it sends presses, releases, clicks, drags and
// wheel lines to handlers above the topmost raycast target under the pointer: the last one drawn, in
// the highest canvas layer, among active graphics whose rect and masks hold the pointer. A press also
// moves keyboard focus to the focus handler above the pressed element, or to none. A mouse pointer
// that moves with nothing pressed enters the hover handler above what it points at, and leaves it.
class EventSystem : public engine::Component {
public:
    // Screen pixels a press must move before it becomes a drag.
    float dragThreshold = 10;

    // The engine's event system, or nullptr.
    static EventSystem* current(engine::Engine& engine);

    // The topmost raycast target at a screen point, or nullptr.
    Graphic* raycast(engine::Vec2 screen) const;

    FocusHandler* focused() const { return focused_; }
    // Moves keyboard focus, telling the handler that loses it and the one that gains it.
    void setFocus(FocusHandler* handler);

    // Becomes the engine's event system; a second one alive at the same time is misuse.
    void awake() override;
    void onDestroy() override;

private:
    friend class UiFrame;
    // Routes this frame's pointer.
    void process();
    // Drops every target on an object that is going away.
    void forget(const engine::Object& object);

    void press(engine::Vec2 position);
    void follow(engine::Vec2 position);
    void release(engine::Vec2 position);
    void scroll(engine::Vec2 position, float lines);
    void hover(engine::Vec2 position, bool hovers);
    // An active scroll handler that claims the wheel where no handler stands above the hit.
    engine::Component* claimantOfWheel(engine::Vec2 position, const engine::Object* hit) const;
    PointerEvent event(engine::Vec2 position) const;

    // The handlers of the press under way, as components so they can be forgotten with their object.
    engine::Component* pressTarget_ = nullptr;
    engine::Component* clickTarget_ = nullptr;
    engine::Component* dragTarget_ = nullptr;
    engine::Component* hoverTarget_ = nullptr;
    engine::Vec2 hoverPosition_{-1, -1};
    FocusHandler* focused_ = nullptr;
    bool pressing_ = false;
    bool dragging_ = false;
    bool eligibleForClick_ = false;
    engine::Vec2 pressPosition_;
    engine::Vec2 lastPosition_;
};

}  // namespace keyfall::ui
