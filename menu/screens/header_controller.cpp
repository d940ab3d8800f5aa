/*
 * Shows the diamond and score totals and changes the diamonds. The totals live in GameStats and
 * are read anew after each change, so no copy here can go stale.
 */
#include "menu/screens/header_controller.h"

#include <string>

#include "catalog/game_stats.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/ui/widgets/text.h"

namespace keyfall::menu {

using catalog::GameStats;

void HeaderController::start() { showTotals(); }

void HeaderController::showTotals() {
    if (numberDiamonds != nullptr) numberDiamonds->text = std::to_string(GameStats::getTotalDiamonds());
    if (numberPoint != nullptr) numberPoint->text = std::to_string(GameStats::getTotalScore());
}

void HeaderController::slideOutDiamonds() {
    if (animDiamonds != nullptr) animDiamonds->setTrigger("SlideOut");
    // GameStats takes a signed change, not a new total: with diamondLost at 2 this passes -2.
    GameStats::setTotalDiamonds(-diamondLost);
    showTotals();
}

void HeaderController::win(std::int32_t numberDiamond) {
    GameStats::setTotalDiamonds(numberDiamond);
    showTotals();
}

void HeaderController::slideOutPoint() {
    if (animPoint != nullptr) animPoint->setTrigger("SlideOut");
}

}  // namespace keyfall::menu
