#pragma once

#include <vector>

#include "own_music/difficulty.h"
#include "own_music/onset.h"

namespace keyfall::own_music {

// The times of a song's tiles, in order: each on a detected onset (moved onto the beat grid where the
// beats are steady and the onset lies within a few milliseconds of it), no two closer than
// `shortestStepSeconds`, and no window of `densityWindowSeconds` holding more than the difficulty
// allows. Where there are too many onsets, the strongest are kept.
std::vector<double> placeTiles(const DetectedRhythm& rhythm, Difficulty difficulty);

// The most tiles any window of `densityWindowSeconds` may hold at a difficulty.
int mostTilesInWindow(Difficulty difficulty);

// How far an onset may lie from a steady grid's line to be moved onto it.
constexpr double snapToleranceSeconds = 0.008;

}  // namespace keyfall::own_music
