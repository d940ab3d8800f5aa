#pragma once

#include "platform/engine/objects/component.h"
#include "platform/engine/ui/widgets/sprite.h"

namespace keyfall::ui {
class Image;
class Text;
}  // namespace keyfall::ui

namespace keyfall::menu {

// The buttons of the menu's settings: the sound switch, feedback, rating, battle and profile.
class ButtonMenuController : public engine::Component {
public:
    ui::Image* toggleSound = nullptr;
    ui::Sprite soundOnTexture;
    ui::Sprite soundOffTexture;
    // Says "On" or "Off" beside the sound icon, when set: a grey icon alone does not say which it is.
    ui::Text* soundStateText = nullptr;

    void start() override;
    void showSoundState(bool on);
    void toggleSoundBtn();
    // Feedback and rating open an address through the device and say in a toast what became of it:
    // opened, or why it could not be.
    static constexpr const char* FEEDBACK_OPENED = "Opened in your mail program";
    static constexpr const char* RATING_OPENED = "Opened in your browser";
    void feedback();
    void rateUs();
    void showBattleScene();
    void updateProfile();
    void playNotesClick();

private:
    static void openAndSay(void (*open)(), const char* opened, const char* what);
};

}  // namespace keyfall::menu
