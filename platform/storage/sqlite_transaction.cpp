#include <sqlite3.h>

#include "platform/storage/sqlite.h"

namespace keyfall::storage {

Transaction::Transaction(Database& database) : database_(database) { database_.exec("BEGIN IMMEDIATE"); }

Transaction::~Transaction() {
    if (committed_) return;
    // Nothing to report from a destructor; SQLite has already rolled back after some failures.
    sqlite3_exec(database_.native(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::commit() {
    database_.exec("COMMIT");
    committed_ = true;
}

}  // namespace keyfall::storage
