/*
 * Refreshes the continue offer's countdown number and diamond total on every update, leaving out a
 * text that is not connected.
 */
#include "app/scenes/play_field/continue_offer_texts.h"

#include <cmath>
#include <string>

#include "catalog/game_stats.h"
#include "platform/engine/ui/widgets/image.h"
#include "platform/engine/ui/widgets/text.h"

namespace keyfall::app {

void ContinueOfferTexts::update() {
    if (ring != nullptr && secondsLeft != nullptr) {
        // Rounded up, so a half-full ring, 1.65 seconds, reads 2, and 0 appears only when the ring
        // is empty.
        secondsLeft->text = std::to_string(static_cast<int>(std::ceil(std::max(0.0f, ring->fillAmount) * ringSeconds)));
    }
    if (balance != nullptr) balance->text = std::to_string(catalog::GameStats::getTotalDiamonds());
}

}  // namespace keyfall::app
