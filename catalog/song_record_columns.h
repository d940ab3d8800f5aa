#pragma once

#include <string>

#include "catalog/song_info.h"
#include "platform/storage/sqlite.h"

namespace keyfall::catalog {

// How a SongInfo lies in the table "SongInfo": one column per field, keyed by "songId".
class SongRecordColumns {
public:
    static const std::string createTable;
    // Every column, in field order, for SELECT lists.
    static const std::string columnList;
    // INSERT of every column; the values are bound by bindAll.
    static const std::string insert;
    // UPDATE of every column but the key, then "WHERE songId=?"; bound by bindForUpdate.
    static const std::string update;

    // Binds every field, songId first, from parameter 1 on.
    static void bindAll(storage::Statement& statement, const SongInfo& song);
    // Binds every field but songId, then songId last, for `update`.
    static void bindForUpdate(storage::Statement& statement, const SongInfo& song);
    // A new record from the current row of a query over `columnList`.
    static SongInfoRef read(const storage::Statement& statement);
};

}  // namespace keyfall::catalog
