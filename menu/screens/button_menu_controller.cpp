/*
 * Handles the settings buttons of the menu. The sound switch changes the stored setting and then
 * redraws from it, while feedback and rating both go through openAndSay, which tries to open
 * something outside the game and reports the outcome in a toast. The scene buttons only start a
 * background load.
 */
#include "menu/screens/button_menu_controller.h"

#include <exception>
#include <string>

#include "catalog/game_stats.h"
#include "gameplay/click_melody/song_controller.h"
#include "platform/engine/engine.h"
#include "platform/engine/objects/scene_manager.h"
#include "platform/engine/ui/widgets/image.h"
#include "platform/engine/ui/widgets/text.h"
#include "services/android_utils.h"
#include "services/device_bridge.h"

namespace keyfall::menu {

using catalog::GameStats;

void ButtonMenuController::start() { showSoundState(GameStats::isSoundOn()); }

// Icon and label are optional and checked apart, so a scene may hold either one alone.
void ButtonMenuController::showSoundState(bool on) {
    if (toggleSound != nullptr) ui::show(*toggleSound, on ? soundOnTexture : soundOffTexture);
    if (soundStateText != nullptr) soundStateText->text = on ? "On" : "Off";
}

void ButtonMenuController::toggleSoundBtn() {
    // Passes 0 to switch off when sound is on, and 1 when it is off.
    GameStats::toggleSound(GameStats::isSoundOn() ? 0 : 1);
    // The state is read back rather than assumed, so the icon shows what was stored.
    showSoundState(GameStats::isSoundOn());
}

// `open` is a plain function pointer, so only a lambda without captures fits.
void ButtonMenuController::openAndSay(void (*open)(), const char* opened, const char* what) {
    std::string said = opened;
    try {
        open();
    } catch (const std::exception& e) {
        // On the desktop there may be no program for the address; the player hears why.
        said = std::string("Could not open ") + what + ": " + e.what();
    }
    // Reached on success and after a caught exception alike. A failed rating reads "Could not open
    // the store page: " and the reason.
    services::AndroidUtils::bridge().showToast(said);
}

void ButtonMenuController::feedback() {
    openAndSay([] { services::AndroidUtils::sendFeedback(); }, FEEDBACK_OPENED, "the feedback mail");
}

void ButtonMenuController::rateUs() {
    openAndSay([] { services::AndroidUtils::rate(GameStats::packageName); }, RATING_OPENED, "the store page");
}

void ButtonMenuController::showBattleScene() { engine().scenes().loadAsync("BattleScene"); }

void ButtonMenuController::updateProfile() { engine().scenes().loadAsync("ProfileScene"); }

void ButtonMenuController::playNotesClick() { gameplay::SongController::getInstance().playNoteSAccordingClick(*this); }

}  // namespace keyfall::menu
