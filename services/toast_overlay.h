#pragma once

#include <string>

#include "platform/engine/objects/component.h"

namespace keyfall::engine {
class Engine;
}

namespace keyfall::ui {
class Text;
}

namespace keyfall::services {

// A toast drawn by the game itself: a short text on a dark strip near the bottom of the screen, above
// everything, gone after a while; a long text takes two lines. It takes no touches. A new toast replaces
// the one on screen.
class ToastOverlay : public engine::Component {
public:
    // As long as a short Android toast.
    static constexpr float SHORT_SECONDS = 2;

    static ToastOverlay& show(engine::Engine& engine, const std::string& text, float seconds = SHORT_SECONDS);

    const std::string& text() const;

    void awake() override;
    void update() override;

private:
    ui::Text* text_ = nullptr;
    float seconds_ = SHORT_SECONDS;
    double shownAt_ = 0;
};

}  // namespace keyfall::services
