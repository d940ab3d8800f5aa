/*
 * Adds a run's points and diamond to the totals, raises the stored record when score or stars beat
 * it, and copies the booked marks back into the caller's song.
 */
#include "end_of_run/run_booking.h"

#include <algorithm>

#include "catalog/database_helper.h"
#include "catalog/game_stats.h"

namespace keyfall::end_of_run {

std::int32_t bookRun(catalog::SongInfo& song) {
    // At custom speed only the points past scoreAtSpeed go to the totals: 500 with a scoreAtSpeed
    // of 300 adds 200.
    const std::int64_t points = song.isPlayCustomSpeedMode ? song.currentScore - song.scoreAtSpeed : song.currentScore;
    const int n = song.temporaryNumberStarsReach;
    const bool fullStars = (n == 3 && !song.isPlayCustomSpeedMode) || (n == 6 && song.isPlayCustomSpeedMode);
    catalog::GameStats::addToTotals(points, fullStars ? 1 : 0);

    catalog::DatabaseHelper& store = catalog::DatabaseHelper::getInstance();
    const catalog::SongInfoRef stored = store.getSongAt(song.songId);
    // A song the store does not hold is booked on the record itself.
    catalog::SongInfo& marks = stored ? *stored : song;
    const std::int32_t bestBefore = marks.bestScore;
    const bool raised = song.currentScore > marks.bestScore;
    if (raised) marks.bestScore = song.currentScore;
    // More stars with a lower score count too: a best of 900 with 1 star and a run of 700 with 2
    // keep 900 and store 2 stars.
    if (raised || marks.numberStarsReach < n) {
        marks.numberStarsReach = std::max(marks.numberStarsReach, n);
        marks.currentScore = song.currentScore;
        store.updateSongInfo(marks);
    }
    song.bestScore = marks.bestScore;
    song.numberStarsReach = marks.numberStarsReach;
    return bestBefore;
}

}  // namespace keyfall::end_of_run
