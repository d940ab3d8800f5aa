#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "catalog/song_info.h"

namespace keyfall::menu {

// The one record the menu holds of each song. The store returns new records at every read, while the
// menu's lists, its tab caches, the sticky bar and the current song must share one: otherwise a
// purchase or a run changes one copy while another is shown, bought again or booked from. Every read
// of the store passes through `share`, which brings the record already held up to what was read, in
// place, and hands that record on.
class SongRecords {
public:
    // The record held for the song read, now saying what the store says; none for none.
    catalog::SongInfoRef share(const catalog::SongInfoRef& read);
    // The records held for the songs read, in the order read.
    std::vector<catalog::SongInfoRef> share(const std::vector<catalog::SongInfoRef>& read);

private:
    std::unordered_map<std::int64_t, catalog::SongInfoRef> held_;
};

}  // namespace keyfall::menu
