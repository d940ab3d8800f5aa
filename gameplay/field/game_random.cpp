/*
 * Keeps one generator, created on first use, whose state every draw advances, so call order
 * affects the results.
 */
#include "gameplay/field/game_random.h"

namespace keyfall::gameplay {

std::mt19937& gameRandom() {
    static std::mt19937 random{std::random_device{}()};
    return random;
}

void seedGameRandom(std::uint32_t seed) { gameRandom().seed(seed); }

int randomRange(int low, int high) { return std::uniform_int_distribution<int>(low, high)(gameRandom()); }

}  // namespace keyfall::gameplay
