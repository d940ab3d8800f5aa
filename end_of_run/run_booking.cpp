/*
 * Credits a run to the player's totals first, then writes the song record only if its score or
 * star count went up.
 */
#include "end_of_run/run_booking.h"

#include <algorithm>
#include <cstdint>

#include "catalog/database_helper.h"
#include "catalog/game_stats.h"

namespace keyfall::end_of_run {

void bookRun(catalog::SongInfo& song) {
    // A custom-speed run earns only what it added: 900 with scoreAtSpeed 600 books 300, while
    // bestScore is still compared with 900.
    const std::int64_t points = song.isPlayCustomSpeedMode ? song.currentScore - song.scoreAtSpeed : song.currentScore;
    const int n = song.temporaryNumberStarsReach;
    const bool fullStars = (n == 3 && !song.isPlayCustomSpeedMode) || (n == 6 && song.isPlayCustomSpeedMode);
    catalog::GameStats::addToTotals(points, fullStars ? 1 : 0);

    const bool raised = song.currentScore > song.bestScore;
    if (raised) song.bestScore = song.currentScore;
    if (raised || song.numberStarsReach < n) {
        song.numberStarsReach = std::max(song.numberStarsReach, n);
        catalog::DatabaseHelper::getInstance().updateSongInfo(song);
    }
}

}  // namespace keyfall::end_of_run
