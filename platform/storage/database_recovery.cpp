#include "platform/storage/database_recovery.h"

#include <chrono>
#include <cstdint>
#include <set>
#include <string>
#include <system_error>
#include <thread>

#include "platform/storage/files.h"
#include "platform/storage/sqlite.h"
#include "platform/storage/sqlite_changes.h"
#include "platform/storage/storage_error.h"

namespace keyfall::storage {

namespace {

// SQLite's write-ahead log and its shared-memory index, which lie beside the database under its
// name plus these endings.
constexpr const char* companions[] = {"-wal", "-shm"};

// What a look at a store file found.
struct Finding {
    enum class Kind { Missing, Damaged, Empty, WrongShape, Usable };
    Kind kind = Kind::Missing;
    std::string problem;
    // One answer per query of the shape, in its order; complete when the kind is Usable.
    std::vector<std::int64_t> measures;

    bool usable() const { return kind == Kind::Usable; }
};

struct TableColumns {
    std::set<std::string> names;
    std::set<std::string> key;  // the columns of its primary key
};

TableColumns columnsOf(Database& db, const std::string& table) {
    Statement info(db, "SELECT name, pk FROM pragma_table_info(?)");
    info.bindText(1, table);
    TableColumns columns;
    while (info.step()) {
        columns.names.insert(info.columnText(0));
        // pk is 0 outside the primary key and otherwise the column's place in it, counted from 1.
        if (info.columnInt(1) > 0) columns.key.insert(info.columnText(0));
    }
    return columns;
}

// Which of the shape's tables and columns the file lacks; empty when none.
std::string missingPart(Database& db, const StoreShape& shape, int& tablesFound) {
    std::string missing;
    tablesFound = 0;
    for (const StoreShape::Table& table : shape.tables) {
        TableColumns columns = columnsOf(db, table.name);
        if (columns.names.empty()) {
            if (missing.empty()) missing = "the table " + table.name;
            continue;
        }
        ++tablesFound;
        for (const std::string& column : table.columns) {
            if (!columns.names.contains(column) && missing.empty()) {
                missing = "the column " + column + " of " + table.name;
            }
        }
        // Rows are found and changed by their key: without it a purchase or a best score stored later
        // would change nothing.
        if (!table.columns.empty() && columns.key != std::set<std::string>{table.columns.front()} && missing.empty()) {
            missing = "the key " + table.columns.front() + " of " + table.name;
        }
    }
    return missing;
}

bool hasAnyTable(Database& db) {
    Statement tables(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table'");
    return tables.step() && tables.columnInt64(0) > 0;
}

Finding examine(const std::filesystem::path& path, const StoreShape& shape) {
    Finding finding;
    if (!storage::exists(path)) return finding;
    try {
        // Waited on briefly: a lock held longer stops the start with its cause, to be tried again.
        Database db(path, Synchronous::Full, std::chrono::seconds(1));
        Statement check(db, "PRAGMA quick_check");
        if (!check.step() || check.columnText(0) != "ok") {
            finding.kind = Finding::Kind::Damaged;
            finding.problem = "was damaged (its integrity check failed)";
            return finding;
        }
        int tablesFound = 0;
        std::string missing = missingPart(db, shape, tablesFound);
        if (shape.tables.empty() ? !hasAnyTable(db) : tablesFound == 0) {
            finding.kind = Finding::Kind::Empty;
            finding.problem = "is empty";
            return finding;
        }
        if (!missing.empty()) {
            finding.kind = Finding::Kind::WrongShape;
            finding.problem = "is not one of ours (it lacks " + missing + ")";
            return finding;
        }
        for (const StoreShape::Check& check : shape.checks) {
            Statement found(db, check.query);
            if (found.step()) {
                finding.kind = Finding::Kind::Damaged;
                finding.problem = "was damaged (" + found.columnText(0) + " " + check.problem + ")";
                return finding;
            }
        }
        for (const std::string& measure : shape.measures) {
            Statement count(db, measure);
            finding.measures.push_back(count.step() ? count.columnInt64(0) : 0);
        }
        finding.kind = Finding::Kind::Usable;
    } catch (const StoreUnavailable&) {
        throw;
    } catch (const DatabaseDamaged& e) {
        finding.kind = Finding::Kind::Damaged;
        finding.problem = std::string("was damaged (") + e.what() + ")";
    } catch (const StorageError& e) {
        // A measure that cannot be taken: a table of ours holds values of the wrong kind.
        finding.kind = Finding::Kind::WrongShape;
        finding.problem = std::string("is not one of ours (") + e.what() + ")";
    }
    return finding;
}

bool holdsLess(const Finding& store, const Finding& goodCopy) {
    // One smaller measure is enough, whatever the others say: a store with 14 and 3 holds less
    // than a copy with 12 and 5. Without measures the answer is false.
    for (std::size_t i = 0; i < store.measures.size() && i < goodCopy.measures.size(); ++i) {
        if (store.measures[i] < goodCopy.measures[i]) return true;
    }
    return false;
}

std::filesystem::path withSuffix(std::filesystem::path path, const std::string& suffix) {
    path += suffix;
    return path;
}

void step(const std::function<void()>& afterEachStep) {
    if (afterEachStep) afterEachStep();
}

// Moves a store out of the way under a free name. Its journal goes first: a journal left at the
// store's name would be played into whatever file is put there next.
std::filesystem::path setAside(const std::filesystem::path& path, const std::function<void()>& afterEachStep) {
    auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
    std::filesystem::path aside;
    for (int attempt = 1; aside.empty() || storage::exists(aside); ++attempt) {
        std::string suffix = ".damaged-" + std::to_string(seconds.count());
        if (attempt > 1) suffix.append("-").append(std::to_string(attempt));
        aside = withSuffix(path, suffix);
    }
    for (const char* companion : companions) {
        std::error_code absent;
        // A companion that is not there is passed over and does not count as a step.
        std::filesystem::rename(withSuffix(path, companion), withSuffix(aside, companion), absent);
        if (!absent) step(afterEachStep);
    }
    // Tested after the journal has been moved, so a missing store still gets rid of its leftover
    // journal. The empty path tells the caller that no store was kept.
    if (!storage::exists(path)) return {};
    std::filesystem::rename(path, aside);
    step(afterEachStep);
    return aside;
}

}  // namespace

std::string RecoveryReport::describe(const std::string& what) const {
    std::string kept = keptAside.empty() ? "" : "kept it as " + keptAside.string() + " and ";
    switch (outcome) {
        case Outcome::Whole: return {};
        case Outcome::RestoredGoodCopy: return what + " " + damage + "; " + kept + "restored the last good copy";
        case Outcome::StartedFresh: return what + " " + damage + "; " + kept + "started a fresh one";
    }
    return {};
}

RecoveryReport recoverDamagedDatabase(const std::filesystem::path& database, const std::filesystem::path& goodCopy,
                                      const StoreShape& shape, const std::function<void()>& afterEachStep) {
    RecoveryReport report;
    Finding store = examine(database, shape);
    Finding copy = examine(goodCopy, shape);
    switch (store.kind) {
        case Finding::Kind::Usable:
            // A usable store stays as it is unless a usable copy shows that something was lost.
            if (!copy.usable() || !holdsLess(store, copy)) return report;
            report.damage = "holds less of the player than its good copy";
            break;
        case Finding::Kind::Missing:
        case Finding::Kind::Empty:
            // Only a first start has neither a store nor a copy of one.
            if (!copy.usable()) return report;
            report.damage = store.kind == Finding::Kind::Missing ? "is missing" : store.problem;
            break;
        case Finding::Kind::Damaged:
        case Finding::Kind::WrongShape: report.damage = store.problem; break;
    }
    // The store leaves its name before the copy is written, so a stop between the two steps shows
    // up as a Missing store at the next start, and the copy is restored then.
    report.keptAside = setAside(database, afterEachStep);
    if (copy.usable()) {
        {
            // The block closes the source before the result is examined.
            Database source(goodCopy, Synchronous::Full);
            backupDatabase(source, database);
        }
        step(afterEachStep);
        // The restored file has to pass the same test as any store. If it fails it goes aside too,
        // but the report keeps the path of the first file moved, and nothing is left under the
        // store's name.
        if (examine(database, shape).usable()) {
            report.outcome = RecoveryReport::Outcome::RestoredGoodCopy;
            return report;
        }
        setAside(database, afterEachStep);
    }
    report.outcome = RecoveryReport::Outcome::StartedFresh;
    return report;
}

void retryWhileUnavailable(const std::function<void()>& attempt, const std::string& what) {
    constexpr int attempts = 3;
    constexpr auto pause = std::chrono::milliseconds(300);
    for (int tried = 1;; ++tried) {
        try {
            attempt();
            return;
        } catch (const StoreUnavailable& e) {
            // A lock has been waited for already, by the connection's own busy timeout.
            if (tried == attempts || e.cause() == StoreUnavailable::Cause::Locked) {
                throw StoreUnavailable(e.cause(), what + ": " + StoreUnavailable::describe(e.cause()) +
                                                      "; it is left as it is (" + e.what() + ")");
            }
        }
        std::this_thread::sleep_for(pause);
    }
}

bool keepGoodCopy(const std::filesystem::path& database, const std::filesystem::path& goodCopy,
                  const StoreShape& shape) {
    Finding copy = examine(goodCopy, shape);
    if (copy.usable()) {
        Finding store = examine(database, shape);
        if (!store.usable() || holdsLess(store, copy)) return false;
    } else {
        // The journal of an unusable copy must not be played into the new one.
        for (const char* companion : companions) {
            std::error_code absent;
            std::filesystem::remove(withSuffix(goodCopy, companion), absent);
        }
    }
    Database db(database, Synchronous::Full);
    backupDatabase(db, goodCopy);
    return true;
}

}  // namespace keyfall::storage
