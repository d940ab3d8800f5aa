#pragma once

#include <cstdint>

#include "catalog/song_info.h"

namespace keyfall::end_of_run {

// Books a finished run of `song` (its currentScore and temporaryNumberStarsReach as the field left
// them): the points and the diamond of a full-star run go to the player's totals, a better score or
// star count to the song's record in the song store. Returns the best score the store held before.
//
// The best score and level are raised from what the store holds, not from `song`, which may be an
// older copy of the record: a weaker run from it never lowers the stored best, and its other fields
// are not written back over newer ones. `song` then carries the booked marks.
//
// Totals first, then the record, each in one commit of its store. A crash between the two leaves
// the run's points and diamond counted and the record as it was: what the player earned is never
// lost, and the record is only a mark that a later run can raise again.
std::int32_t bookRun(catalog::SongInfo& song);

}  // namespace keyfall::end_of_run
