#include "app/scenes/play_field/panel_keys.h"

#include "app/scenes/controls_sheet.h"
#include "end_of_run/game_over_controller.h"
#include "end_of_run/test_script.h"
#include "platform/ads/ad_card.h"
#include "platform/engine/engine.h"
#include "platform/engine/input/input.h"
#include "platform/engine/objects/object.h"

namespace keyfall::app {

void PanelKeys::update() {
    const engine::Input& keys = input();
    const bool yes = keys.confirmPressed() || keys.keyDown(engine::Key::Space);
    const bool no = keys.backPressed();
    if ((!yes && !no) || ControlsSheet::takesKeys(*this)) return;
    engine::Scene& scene = engine().scene();
    if (auto* card = scene.findComponent<ads::AdCard>()) {
        card->clickClose();
        return;
    }
    auto* offer = object().getComponent<end_of_run::TestScript>();
    if (offer == nullptr) return;
    if (offer->circleObject->activeSelf()) {
        // Not a gamepad's A and B: they are lanes too, and a player still pressing them when the run was
        // lost would pay for a continue, or give it up, unasked.
        if (keys.keyDown(engine::Key::Return) || keys.keyDown(engine::Key::Space)) offer->continueGame();
        if (keys.keyDown(engine::Key::Escape)) offer->buttonClickStopGame();
        return;
    }
    if (offer->obj == nullptr) return;
    if (auto* result = offer->obj->getComponent<end_of_run::GameOverController>()) {
        result->playNotesClick();
        if (yes) result->reload();
        if (no) result->backToHome();
    }
}

}  // namespace keyfall::app
