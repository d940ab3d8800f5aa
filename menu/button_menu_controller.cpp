/*
 * Links the settings buttons to sound, feedback, rating and scene changes. The sound icon is drawn
 * from the stored setting, both at the start and after each switch, so this class keeps no sound
 * state of its own.
 */
#include "menu/button_menu_controller.h"

#include "catalog/game_stats.h"
#include "gameplay/song_controller.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/ui/image.h"
#include "services/android_utils.h"

namespace keyfall::menu {

using catalog::GameStats;

void ButtonMenuController::start() { showSoundState(GameStats::isSoundOn()); }

void ButtonMenuController::showSoundState(bool on) {
    if (toggleSound != nullptr) ui::show(*toggleSound, on ? soundOnTexture : soundOffTexture);
}

void ButtonMenuController::toggleSoundBtn() {
    // The new value is the opposite of the current one: 0 when sound is on, 1 when it is off.
    GameStats::toggleSound(GameStats::isSoundOn() ? 0 : 1);
    showSoundState(GameStats::isSoundOn());
}

void ButtonMenuController::feedback() { services::AndroidUtils::sendFeedback(); }

void ButtonMenuController::rateUs() { services::AndroidUtils::rate(GameStats::packageName); }

void ButtonMenuController::showBattleScene() { engine().scenes().loadAsync("BattleScene"); }

void ButtonMenuController::updateProfile() { engine().scenes().loadAsync("ProfileScene"); }

// List rows use the same melody instance, so clicks here and there advance one shared position.
void ButtonMenuController::playNotesClick() { gameplay::SongController::getInstance().playNoteSAccordingClick(*this); }

}  // namespace keyfall::menu
