#pragma once

#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/input/input_event.h"
#include "platform/engine/math.h"

namespace keyfall::engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;  // screen pixels from the lower-left corner
};

// The input state of one frame, built from the events a backend collected since the last frame.
// A finger that goes down shows as Began for one frame, then Moved or Stationary, and Ended for one
// frame after it lifts; a lift in the frame of its press is kept for the next frame, so no tap is lost.
// The primary pointer is the mouse, or on a touch screen the first finger down.
class Input {
public:
    // Starts a frame from the events that arrived since the last one.
    void beginFrame(std::span<const InputEvent> events);

    // The touches of this frame, in the order the fingers went down, then those added by code.
    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& touch(int index) const { return touches_.at(static_cast<std::size_t>(index)); }
    // Adds a touch for this frame only (lane keys, automatic players).
    void addTouch(Touch touch) { touches_.push_back(touch); }
    // Adds a touch that begins in this frame as a press of the primary pointer, as a tap would be, unless
    // the pointer already went down in this frame (lane keys, automatic players).
    void addPress(int fingerId, Vec2 position);

    // The primary pointer went down, is held, went up in this frame; and where it is.
    bool pointerDown() const { return pointerDown_; }
    bool pointerHeld() const { return primaryFinger_ >= 0; }
    bool pointerUp() const { return pointerUp_; }
    Vec2 pointerPosition() const { return pointerPosition_; }
    // The pointer moved with nothing pressed (only a mouse does) and has not been pressed, left the
    // window or seen the app pause since: what is under it may show that it is pointed at.
    bool pointerHovers() const { return hovering_; }

    bool keyDown(Key key) const { return keysDown_.contains(key); }
    bool keyHeld(Key key) const { return keysHeld_.contains(key); }
    bool keyUp(Key key) const { return keysUp_.contains(key); }
    // The back key (Escape on the desktop, B on a gamepad) went down in this frame.
    bool backPressed() const { return keyDown(Key::Escape) || keyDown(Key::PadB); }
    // The confirming key (Return, or A on a gamepad) went down in this frame.
    bool confirmPressed() const { return keyDown(Key::Return) || keyDown(Key::PadA); }
    // Text typed in this frame, UTF-8.
    const std::string& typedText() const { return typedText_; }
    // Scroll-wheel lines in this frame; positive scrolls up.
    float scrollLines() const { return scrollLines_; }
    // The name of the output that took over from a lost sound device in this frame ("" for none: silent).
    const std::optional<std::string>& soundOutputChange() const { return soundOutputChange_; }

private:
    struct Finger {
        int id;
        Vec2 position;
        TouchPhase phase;
    };
    void apply(const InputEvent& event);
    Finger* finger(int id);

    std::vector<Finger> fingers_;
    std::vector<Touch> touches_;
    std::vector<InputEvent> deferred_;
    int primaryFinger_ = -1;
    bool pointerDown_ = false;
    bool hovering_ = false;
    bool pointerUp_ = false;
    Vec2 pointerPosition_;
    std::set<Key> keysDown_;
    std::set<Key> keysHeld_;
    std::set<Key> keysUp_;
    std::string typedText_;
    float scrollLines_ = 0;
    std::optional<std::string> soundOutputChange_;
};

}  // namespace keyfall::engine
