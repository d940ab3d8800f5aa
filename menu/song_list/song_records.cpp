/*
 * Keeps one shared record per song id and refreshes it from each read.
 */
#include "menu/song_list/song_records.h"

namespace keyfall::menu {

catalog::SongInfoRef SongRecords::share(const catalog::SongInfoRef& read) {
    if (!read) return nullptr;
    auto [held, isNew] = held_.try_emplace(read->songId, read);
    // Copying into the held object updates every holder at once; replacing the pointer would leave
    // them with the old record.
    if (!isNew && held->second != read) *held->second = *read;
    return held->second;
}

std::vector<catalog::SongInfoRef> SongRecords::share(const std::vector<catalog::SongInfoRef>& read) {
    std::vector<catalog::SongInfoRef> shared;
    shared.reserve(read.size());
    for (const catalog::SongInfoRef& song : read) shared.push_back(share(song));
    return shared;
}

}  // namespace keyfall::menu
