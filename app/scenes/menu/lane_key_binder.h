#pragma once

#include <array>

#include "platform/engine/objects/component.h"

namespace keyfall::ui {
class Text;
}

namespace keyfall::app {

// The settings' lane keys: a cap pressed waits for the next letter, digit, gamepad face button or d-pad
// press and binds it to its lane; Escape stops waiting. A key another lane has is refused and the status
// line says which lane; Reset gives D F J K.
class LaneKeyBinder : public engine::Component {
public:
    std::array<ui::Text*, 4> caps{};
    ui::Text* status = nullptr;
    // The menu's back (quitting on Escape or B), held while a cap waits.
    engine::Component* menuBack = nullptr;

    // Waits for the key of `lane`; pressing the waiting cap again stops waiting.
    void choose(int lane);
    void reset();
    // The lane waiting for its key, or -1.
    int waitingLane() const { return waiting_; }

    void start() override;
    void update() override;

private:
    void bind(int key);
    void holdMenuBack(bool held);
    void showCaps();
    int waiting_ = -1;
    bool giveBackMenuBack_ = false;
};

}  // namespace keyfall::app
