#pragma once

#include <cstdint>
#include <random>

namespace keyfall::gameplay {

// The game's one source of chance (lane choices, the click melody, the start tile's lane). Seeded
// from the system unless a seed is given first, so a run can be replayed exactly.
std::mt19937& gameRandom();
void seedGameRandom(std::uint32_t seed);
// An integer drawn uniformly from [low, high].
int randomRange(int low, int high);

}  // namespace keyfall::gameplay
