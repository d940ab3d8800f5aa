#pragma once

#include <functional>
#include <string>

#include "platform/engine/math.h"
#include "platform/engine/objects/component.h"

namespace keyfall::engine {
class Engine;
}

namespace keyfall::ui {
class Button;
class Text;
}  // namespace keyfall::ui

namespace keyfall::ads {

// The screen of a local ad: a full-screen panel over everything, with a title, a line below it and a
// close button. The close button works once the card has been up `closableAfter` seconds; with a
// countdown the line counts it down and `onCountdownEnd` runs once when it runs out.
class AdCard : public engine::Component {
public:
    float closableAfter = 0;
    float countdownSeconds = 0;  // none when 0
    std::function<void()> onCloseClicked;
    std::function<void()> onCountdownEnd;
    // Runs when the card object goes, whoever destroys it.
    std::function<void()> onGone;

    ui::Text* title = nullptr;
    ui::Text* line = nullptr;
    ui::Button* closeButton = nullptr;

    // Puts a new card on top of the engine's scene; the scene gets an event system if it has none.
    static AdCard& create(engine::Engine& engine, const std::string& title, const std::string& line);
    // A strip at the top or bottom edge, which takes no input and has no close button.
    static AdCard& createStrip(engine::Engine& engine, const std::string& text, bool top);

    // Seconds of game time since the card went up.
    float shownFor() const;
    bool closable() const;
    // Clicks the close button as the player would; ignored while the card cannot be closed yet.
    void clickClose();

    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    double shownAt_ = 0;
    bool countdownEnded_ = false;
};

}  // namespace keyfall::ads
