#pragma once

#include "platform/engine/objects/component.h"
#include "platform/engine/ui/events/pointer_handlers.h"
#include "timing/timing_screen.h"

namespace keyfall::timing {

// The Timing screen's circle: a press on it is a tap, timed when the pointer goes down.
class TimingTapPad : public engine::Component, public ui::PressHandler {
public:
    TimingScreen* screen = nullptr;

    void onPointerDown(const ui::PointerEvent&) override {
        if (screen != nullptr) screen->tap();
    }
    void onPointerUp(const ui::PointerEvent&) override {}
};

}  // namespace keyfall::timing
