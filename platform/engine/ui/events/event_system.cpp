/*
 * Turns one frame of pointer input into calls on the components that handle it. `process` runs the
 * steps in a fixed order, and `press` records the targets that `follow` and `release` go on using
 * until the press ends. Targets come from a raycast for the topmost graphic and a climb through
 * its parents, done separately for each role. They are kept as raw pointers between frames, so
 * `forget` must run before an object with a target on it goes away.
 */
#include "platform/engine/ui/events/event_system.h"

#include <cmath>
#include <stdexcept>

#include "platform/engine/engine.h"
#include "platform/engine/ui/layout/canvas.h"
#include "platform/engine/ui/layout/rect_transform.h"
#include "platform/engine/ui/layout/ui_frame.h"
#include "platform/engine/ui/widgets/graphic.h"

namespace keyfall::ui {

using engine::Component;
using engine::Object;
using engine::Vec2;

namespace {

// The nearest active, enabled component with a role, from an object up through its parents.
template <class Handler>
Component* handlerAbove(const Object* from) {
    // The starting object counts too, and a disabled component is passed over, so the climb goes
    // on to a handler further up.
    for (const Object* o = from; o != nullptr; o = o->parent()) {
        for (const auto& c : o->components()) {
            if (dynamic_cast<Handler*>(c.get()) != nullptr && c->isActiveAndEnabled()) return c.get();
        }
    }
    return nullptr;
}

// Calls a target in one of its roles if it is still active and enabled.
template <class Handler, class Call>
void send(Component* target, Call call) {
    // Checked at the moment of the call, because an earlier callback in the same frame may have
    // disabled the target.
    if (target == nullptr || !target->isActiveAndEnabled()) return;
    if (auto* handler = dynamic_cast<Handler*>(target)) call(*handler);
}

bool on(const Component* target, const Object& object) { return target != nullptr && &target->object() == &object; }

}  // namespace

EventSystem* EventSystem::current(engine::Engine& engine) {
    UiFrame* frame = UiFrame::find(engine);
    return frame ? frame->eventSystem() : nullptr;
}

Graphic* EventSystem::raycast(Vec2 screen) const {
    // While this pass is open, rect transforms and canvases remember the layout they work out, so
    // graphics that share parents do not compute it again. Nothing inside the loop may change the
    // layout.
    engine::Engine::StillPass still(engine());
    Graphic* top = nullptr;
    int topLayer = 0;
    for (const auto& root : engine().scene().roots()) {
        for (Graphic* graphic : root->findAllInChildren<Graphic>(false)) {
            if (!graphic->hits(screen)) continue;
            int layer = graphic->rectTransform().canvas()->drawLayer();
            // Later in hierarchy order is drawn later within a layer, so it wins a tie.
            if (top == nullptr || layer >= topLayer) {
                top = graphic;
                topLayer = layer;
            }
        }
    }
    return top;
}

void EventSystem::setFocus(FocusHandler* handler) {
    if (handler == focused_) return;
    FocusHandler* previous = focused_;
    // Stored before the callbacks, so a handler that asks `focused()` from `onBlur` already sees
    // the new one. Setting the same handler again returns above and sends neither call.
    focused_ = handler;
    if (previous != nullptr) previous->onBlur();
    if (handler != nullptr) handler->onFocus();
}

void EventSystem::awake() {
    UiFrame& frame = UiFrame::of(engine());
    // The frame holds the single registration; awaking the system that is already registered is
    // allowed.
    if (frame.eventSystem() != nullptr && frame.eventSystem() != this) {
        throw std::logic_error("a second event system on '" + object().name() + "'; a scene has one");
    }
    frame.setEventSystem(this);
}

void EventSystem::onDestroy() {
    UiFrame* frame = UiFrame::find(engine());
    // Clears the registration only if it is this system's own, so destroying another system leaves
    // the registered one in place.
    if (frame != nullptr && frame->eventSystem() == this) frame->setEventSystem(nullptr);
}

void EventSystem::process() {
    const engine::Input& in = input();
    Vec2 position = in.pointerPosition();
    // Movement comes before the release, so a pointer that passes the drag threshold in the very
    // frame it lifts ends as a drag and not as a click.
    if (pressing_) follow(position);
    // The check on `pointerHeld` also ends a press whose up was not seen here, such as a tap that
    // goes down and up within one frame: it is pressed below and released on the next frame.
    // Releasing before the new press keeps `press` from overwriting targets that are still owed
    // their `onPointerUp`.
    if (pressing_ && (in.pointerUp() || !in.pointerHeld())) release(position);
    if (in.pointerDown()) press(position);
    if (in.scrollLines() != 0) scroll(position, in.scrollLines());
    // Runs last, so it sees whether a press is now under way: a new press sends the hovered
    // handler its exit, and a release lets the pointer enter again in the same frame.
    hover(position, in.pointerHovers() && !pressing_);
}

void EventSystem::hover(Vec2 position, bool hovers) {
    Component* target = nullptr;
    if (hovers) {
        // Looked up again only when the pointer moves, or when what it was over went away.
        if (position == hoverPosition_ && hoverTarget_ != nullptr && hoverTarget_->isActiveAndEnabled()) return;
        Graphic* hit = raycast(position);
        target = handlerAbove<HoverHandler>(hit ? &hit->object() : nullptr);
    }
    hoverPosition_ = hovers ? position : Vec2{-1, -1};
    if (target == hoverTarget_) return;
    Component* left = hoverTarget_;
    // The new target is stored before the exit and enter calls, so callbacks run with the hover
    // state already settled.
    hoverTarget_ = target;
    send<HoverHandler>(left, [](HoverHandler& h) { h.onPointerExit(); });
    send<HoverHandler>(target, [](HoverHandler& h) { h.onPointerEnter(); });
}

// Drops the pointers without sending release, exit or blur to the departing object. `pressing_`
// stays as it is, so targets of the same press on other objects still get their events.
void EventSystem::forget(const Object& object) {
    if (on(pressTarget_, object)) pressTarget_ = nullptr;
    if (on(clickTarget_, object)) clickTarget_ = nullptr;
    if (on(dragTarget_, object)) dragTarget_ = nullptr;
    if (on(hoverTarget_, object)) hoverTarget_ = nullptr;
    // A FocusHandler is not a Component, so its object is reached by a cast across; with no focus
    // the cast gives nullptr and `on` is false.
    if (on(dynamic_cast<Component*>(focused_), object)) focused_ = nullptr;
}

void EventSystem::press(Vec2 position) {
    Graphic* hit = raycast(position);
    const Object* target = hit ? &hit->object() : nullptr;
    // Each role climbs on its own, so one press can have its press and click handlers on a button
    // and its drag handler on a list that holds the button.
    pressTarget_ = handlerAbove<PressHandler>(target);
    clickTarget_ = handlerAbove<ClickHandler>(target);
    dragTarget_ = handlerAbove<DragHandler>(target);
    pressing_ = true;
    dragging_ = false;
    eligibleForClick_ = true;
    pressPosition_ = position;
    lastPosition_ = position;

    // Focus moves before `onPointerDown`. A press with no focus handler above it passes nullptr,
    // which takes the focus away from the old one.
    setFocus(dynamic_cast<FocusHandler*>(handlerAbove<FocusHandler>(target)));
    PointerEvent e = event(position);
    send<PressHandler>(pressTarget_, [&](PressHandler& h) { h.onPointerDown(e); });
    send<DragHandler>(dragTarget_, [&](DragHandler& h) { h.onPotentialDrag(e); });
}

void EventSystem::follow(Vec2 position) {
    PointerEvent e = event(position);
    e.delta = position - lastPosition_;
    lastPosition_ = position;
    Vec2 travelled = position - pressPosition_;
    // The distance is measured from where the press began, not from the last frame, so slow
    // movement adds up. With a threshold of 10, a press at (100, 100) becomes a drag at (106,
    // 108), since hypot(6, 8) is 10.
    if (!dragging_ && dragTarget_ != nullptr && std::hypot(travelled.x, travelled.y) >= dragThreshold) {
        dragging_ = true;
        eligibleForClick_ = false;
        // A press handler other than the drag handler gets its `onPointerUp` now, and clearing
        // `pressTarget_` keeps `release` from sending a second one. A component with both roles
        // stays pressed until the real release.
        if (pressTarget_ != dragTarget_) {
            Component* released = pressTarget_;
            pressTarget_ = nullptr;
            send<PressHandler>(released, [&](PressHandler& h) { h.onPointerUp(e); });
        }
        send<DragHandler>(dragTarget_, [&](DragHandler& h) { h.onBeginDrag(e); });
    }
    // Also runs in the frame the drag begins, right after `onBeginDrag`, and is skipped while the
    // pointer rests.
    if (dragging_ && e.delta != Vec2{}) send<DragHandler>(dragTarget_, [&](DragHandler& h) { h.onDrag(e); });
}

void EventSystem::release(Vec2 position) {
    // Targets are copied and the press state is cleared before the callbacks, so code they run
    // finds no press under way.
    Component* pressed = pressTarget_;
    Component* clicked = eligibleForClick_ ? clickTarget_ : nullptr;
    Component* dragged = dragging_ ? dragTarget_ : nullptr;
    pressTarget_ = clickTarget_ = dragTarget_ = nullptr;
    pressing_ = dragging_ = eligibleForClick_ = false;

    PointerEvent e = event(position);
    send<PressHandler>(pressed, [&](PressHandler& h) { h.onPointerUp(e); });
    if (clicked != nullptr) {
        // Without a drag target a press stays eligible for a click however far it travels, so the
        // release point is looked up again. The click handlers are compared, not the graphics:
        // pressing a button's label and releasing on its icon still clicks.
        Graphic* hit = raycast(position);
        if (hit != nullptr && handlerAbove<ClickHandler>(&hit->object()) == clicked) {
            send<ClickHandler>(clicked, [&](ClickHandler& h) { h.onPointerClick(e); });
        }
    }
    send<DragHandler>(dragged, [&](DragHandler& h) { h.onEndDrag(e); });
}

void EventSystem::scroll(Vec2 position, float lines) {
    Graphic* hit = raycast(position);
    PointerEvent e = event(position);
    e.scrollLines = lines;
    const Object* target = hit ? &hit->object() : nullptr;
    Component* handler = handlerAbove<ScrollHandler>(target);
    // The fallback is for a pointer over nothing, or over something with no active scroll handler
    // above it.
    if (handler == nullptr) handler = claimantOfWheel(position, target);
    send<ScrollHandler>(handler, [&](ScrollHandler& h) { h.onScroll(e); });
}

// Returns the first handler found that claims the point, without comparing canvas layers.
Component* EventSystem::claimantOfWheel(Vec2 position, const Object* hit) const {
    for (const auto& root : engine().scene().roots()) {
        for (Component* c : root->findAllInChildren<Component>(false)) {
            auto* handler = dynamic_cast<ScrollHandler*>(c);
            if (handler != nullptr && c->isActiveAndEnabled() && handler->takesWheelAt(position, hit)) return c;
        }
    }
    return nullptr;
}

// Leaves the movement and the wheel lines at zero; `follow` and `scroll` fill in their own.
PointerEvent EventSystem::event(Vec2 position) const { return {position, pressPosition_, {}, 0}; }

}  // namespace keyfall::ui
