#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ui/sprite.h"

namespace keyfall::ui {
class Image;
}

namespace keyfall::menu {

// The buttons of the menu's settings: the sound switch, feedback, rating, battle and profile.
class ButtonMenuController : public engine::Component {
public:
    ui::Image* toggleSound = nullptr;
    ui::Sprite soundOnTexture;
    ui::Sprite soundOffTexture;

    void start() override;
    void showSoundState(bool on);
    void toggleSoundBtn();
    void feedback();
    void rateUs();
    void showBattleScene();
    void updateProfile();
    void playNotesClick();
};

}  // namespace keyfall::menu
