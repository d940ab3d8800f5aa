/*
 * Gives each difficulty its tile rate; over the four second window, Easy's 2.5 allows ten tiles.
 */
#include "own_music/difficulty.h"

namespace keyfall::own_music {

double mostTilesPerSecond(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::Easy: return 2.5;
        case Difficulty::Normal: return 3.3;
        case Difficulty::Hard: return 4.0;
    }
    return 2.5;
}

}  // namespace keyfall::own_music
