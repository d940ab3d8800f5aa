#pragma once

namespace keyfall::own_music {

enum class Difficulty { Easy, Normal, Hard };

// The most tiles a second a difficulty places, held over any window of `densityWindowSeconds`.
double mostTilesPerSecond(Difficulty difficulty);
constexpr double densityWindowSeconds = 4.0;
// No two tiles stand closer: a row at the first lap's speed is 0.25 s.
constexpr double shortestStepSeconds = 0.2;

}  // namespace keyfall::own_music
