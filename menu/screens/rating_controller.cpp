/*
 * Answers the rating prompt. Apart from close, each answer sets the flag in GameStats that stops
 * further prompts.
 */
#include "menu/screens/rating_controller.h"

#include "catalog/game_stats.h"
#include "platform/engine/objects/object.h"
#include "services/android_utils.h"

namespace keyfall::menu {

using catalog::GameStats;

void RatingController::start() {
    if (tyContent != nullptr) tyContent->setActive(false);
}

void RatingController::dontShowAgain() {
    GameStats::setFlagDontAskRatingAgain();
    close();
}

void RatingController::toggleFlagDontAskRatingAgain() { GameStats::setFlagDontAskRatingAgain(); }

// Leaves the flag alone, so the prompt may come back.
void RatingController::close() { object().setActive(false); }

void RatingController::openPlaystoreRating() {
    // Flag and closing come before the store is opened, so both hold even if opening it throws.
    GameStats::setFlagDontAskRatingAgain();
    close();
    services::AndroidUtils::rate(GameStats::packageName);
}

void RatingController::rateAndShowThankyou() {
    GameStats::setFlagDontAskRatingAgain();
    // The prompt stays open, because the thank-you content is shown in it.
    if (tyContent != nullptr) tyContent->setActive(true);
}

}  // namespace keyfall::menu
