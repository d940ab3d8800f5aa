/*
 * Turns a frame's raw events into state that game code can query. Starting a frame drops fingers
 * that had ended, clears what holds for one frame only, replays postponed events ahead of the new
 * ones and then publishes the fingers as touches. Events that would hide a press or a lift within
 * one frame are postponed, so each phase stays visible for a frame. Touches added by code must
 * come after the frame has started, because starting it rebuilds the list.
 */
#include "platform/engine/input/input.h"

#include <algorithm>

namespace keyfall::engine {

void Input::beginFrame(std::span<const InputEvent> events) {
    // This must happen before events are applied: a postponed press needs its old finger gone, or
    // it would be postponed again.
    std::erase_if(fingers_,
                  [](const Finger& f) { return f.phase == TouchPhase::Ended || f.phase == TouchPhase::Canceled; });
    for (Finger& f : fingers_) f.phase = TouchPhase::Stationary;
    pointerDown_ = false;
    pointerUp_ = false;
    keysDown_.clear();
    keysUp_.clear();
    typedText_.clear();
    scrollLines_ = 0;
    soundOutputChange_.reset();

    std::vector<InputEvent> pending;
    // The list is emptied first because apply() may postpone events again while this loop runs.
    pending.swap(deferred_);
    pending.insert(pending.end(), events.begin(), events.end());
    for (const InputEvent& event : pending) apply(event);

    touches_.clear();
    for (const Finger& f : fingers_) touches_.push_back({f.id, f.phase, f.position});
}

Input::Finger* Input::finger(int id) {
    auto it = std::find_if(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; });
    return it == fingers_.end() ? nullptr : &*it;
}

void Input::apply(const InputEvent& event) {
    using Type = InputEvent::Type;
    bool isPointer = event.type == Type::PointerDown || event.type == Type::PointerMove ||
                     event.type == Type::PointerUp || event.type == Type::PointerCancel;
    // With down, up, down of one finger in a frame, the first press shows now and the rest wait.
    // The next frame shows the lift and postpones the second press, which begins in the third.
    if (isPointer && std::any_of(deferred_.begin(), deferred_.end(),
                                 [&](const InputEvent& e) { return e.finger == event.finger; })) {
        // Keeps a finger's events in order behind one that already waits for the next frame.
        deferred_.push_back(event);
        return;
    }
    Finger* f = finger(event.finger);
    switch (event.type) {
        case Type::PointerDown:
            hovering_ = false;
            // A repeated press of a finger that is already down only moves it; it does not begin
            // again.
            if (f != nullptr && f->phase != TouchPhase::Ended && f->phase != TouchPhase::Canceled) {
                f->position = event.position;
                break;
            }
            if (f != nullptr) {
                // Lifted and pressed again within one frame: the press waits for the next frame.
                deferred_.push_back(event);
                break;
            }
            fingers_.push_back({event.finger, event.position, TouchPhase::Began});
            // Only a new press can become primary. If the primary finger lifts while another rests
            // on the screen, that other one does not take over.
            if (primaryFinger_ < 0) {
                primaryFinger_ = event.finger;
                pointerDown_ = true;
                pointerPosition_ = event.position;
            }
            break;
        case Type::PointerMove:
            if (event.finger == 0 && primaryFinger_ < 0 && f == nullptr) hovering_ = true;
            if (f != nullptr && f->phase != TouchPhase::Ended && f->phase != TouchPhase::Canceled) {
                f->position = event.position;
                // A move in the frame of the press updates the position but leaves Began in place,
                // so the press is still seen.
                if (f->phase != TouchPhase::Began) f->phase = TouchPhase::Moved;
            }
            if (event.finger == primaryFinger_ || (primaryFinger_ < 0 && event.finger == 0))
                pointerPosition_ = event.position;
            break;
        case Type::PointerUp:
        case Type::PointerCancel:
            if (f == nullptr || f->phase == TouchPhase::Ended || f->phase == TouchPhase::Canceled) break;
            if (f->phase == TouchPhase::Began) {
                deferred_.push_back(event);
                break;
            }
            f->position = event.position;
            f->phase = event.type == Type::PointerUp ? TouchPhase::Ended : TouchPhase::Canceled;
            if (event.finger == primaryFinger_) {
                primaryFinger_ = -1;
                pointerUp_ = true;
                pointerPosition_ = event.position;
            }
            break;
        case Type::PointerLeave: hovering_ = false; break;
        case Type::KeyDown:
            // Repeats from a key that is held do not count as new presses. A key pressed and
            // released within one frame shows as both down and up, but not held.
            if (!keysHeld_.contains(event.key)) keysDown_.insert(event.key);
            keysHeld_.insert(event.key);
            break;
        case Type::KeyUp:
            keysHeld_.erase(event.key);
            keysUp_.insert(event.key);
            break;
        case Type::Text: typedText_ += event.text; break;
        case Type::Scroll: scrollLines_ += event.scroll; break;
        case Type::SoundOutputChanged: soundOutputChange_ = event.text; break;
        // A window that loses focus no longer follows the mouse.
        case Type::Pause: hovering_ = false; break;
        case Type::SoundOutputLost:
        case Type::Resume: break;
    }
}

// The touch is added even when the pointer already went down in this frame. The primary finger is
// left alone, so this press does not make pointerHeld() true and no pointerUp() follows from it.
void Input::addPress(int fingerId, Vec2 position) {
    touches_.push_back({fingerId, TouchPhase::Began, position});
    if (pointerDown_) return;
    pointerDown_ = true;
    pointerPosition_ = position;
}

}  // namespace keyfall::engine
