#pragma once

#include <cstdint>

#include "platform/engine/objects/component.h"
#include "platform/engine/objects/object.h"

namespace keyfall::ui {
class Text;
}

namespace keyfall::app {

// The sheet of the desktop's controls, over every screen: F1 or the settings' Controls row opens it,
// F1, Escape or a click closes it. It names the lane keys bound now; opened during a run it pauses it.
class ControlsSheet : public engine::Component {
public:
    // Set by the scene.
    engine::Object* sheet = nullptr;
    ui::Text* laneKeys = nullptr;

    bool isOpen() const { return open_; }
    void show();
    void hide();

    // True while the sheet of `asker`'s scene shows, and in the frame it closed: its keys are its own.
    static bool takesKeys(const engine::Component& asker);
    // The lanes' keys as the sheet lists them, e.g. "D F J K, or 1 2 3 4".
    static std::string laneKeysText();

    void update() override;

private:
    bool open_ = false;
    std::uint64_t closedFrame_ = 0;
    // The menu's quit on Escape, held off while the sheet shows.
    engine::Component* heldBack_ = nullptr;
};

// The sheet on its own canvas above every other, under `root`.
ControlsSheet& buildControlsSheet(engine::Object& root);

}  // namespace keyfall::app
