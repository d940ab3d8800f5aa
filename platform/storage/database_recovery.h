#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace keyfall::storage {

// What a store file must hold to be taken as the player's.
struct StoreShape {
    struct Table {
        std::string name;
        std::vector<std::string> columns;
    };
    // The tables, each with the columns our code reads and writes, its primary key first.
    std::vector<Table> tables;
    // Queries that each answer one number that only grows while the player plays (songs stored,
    // songs unlocked, best scores summed). A store that answers less than its good copy to any of
    // them has lost some of the player.
    std::vector<std::string> measures;
    // What our code never writes, each a query that answers the name of the first row holding it
    // (a value of the wrong type, a total beyond what play can earn) or no row, with the problem in
    // words. A store with such a row is damaged.
    struct Check {
        std::string query;
        std::string problem;  // "holds a value of the wrong type"
    };
    std::vector<Check> checks;
};

// What start-up found of a database file and did about it.
struct RecoveryReport {
    enum class Outcome { Whole, RestoredGoodCopy, StartedFresh };
    Outcome outcome = Outcome::Whole;
    std::string damage;               // what was wrong, when something was ("it is empty")
    std::filesystem::path keptAside;  // where the store went, when it was there to keep

    // One line for the log; empty when the file was whole.
    std::string describe(const std::string& what) const;
};

// Checks a store file against its good copy. A store that is damaged, empty, missing, of the wrong
// shape or holding less of the player than a usable good copy is moved aside under a name of its
// own (with its journal) and the good copy is put in its place; the good copy itself is only read.
// Without a usable good copy a missing or empty store is a first start and is left alone, and a
// damaged or wrongly shaped one is moved aside for a fresh store. `afterEachStep` runs between the
// steps that change files, so that a test can stop the process at any of them. A store that cannot
// be read now (locked by another program, read-only, a full disk, an input/output error) is not
// damaged: it and its copy are left as they are and the StoreUnavailable goes to the caller.
RecoveryReport recoverDamagedDatabase(const std::filesystem::path& database, const std::filesystem::path& goodCopy,
                                      const StoreShape& shape = {}, const std::function<void()>& afterEachStep = {});

// Runs `attempt`; while a store is unavailable, waits a moment and tries again, a few times (a lock
// only as long as the connection's busy timeout waits for it). Then throws a StoreUnavailable that
// starts with `what` ("The song store cannot be read now") and names the cause.
void retryWhileUnavailable(const std::function<void()>& attempt, const std::string& what);

// Replaces the good copy with a copy of the database, atomically, unless the good copy is usable
// and the database holds less of the player than it does. Answers whether the copy was replaced.
bool keepGoodCopy(const std::filesystem::path& database, const std::filesystem::path& goodCopy,
                  const StoreShape& shape = {});

}  // namespace keyfall::storage
