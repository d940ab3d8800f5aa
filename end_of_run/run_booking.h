#pragma once

#include "catalog/song_info.h"

namespace keyfall::end_of_run {

// Books a finished run of `song` (its currentScore and temporaryNumberStarsReach as the field left
// them): the points and the diamond of a full-star run go to the player's totals, a better score or
// star count to the song's record in the song store.
//
// Totals first, then the record, each in one commit of its store. A crash between the two leaves
// the run's points and diamond counted and the record as it was: what the player earned is never
// lost, and the record is only a mark that a later run can raise again.
void bookRun(catalog::SongInfo& song);

}  // namespace keyfall::end_of_run
