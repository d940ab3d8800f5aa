#pragma once

#include <filesystem>
#include <string>

namespace keyfall::storage {

// What start-up found of a database file and did about it.
struct RecoveryReport {
    enum class Outcome { Whole, RestoredGoodCopy, StartedFresh };
    Outcome outcome = Outcome::Whole;
    std::string damage;               // what was wrong, when something was
    std::filesystem::path keptAside;  // where the damaged file went

    // One line for the log; empty when the file was whole.
    std::string describe(const std::string& what) const;
};

// Checks a database file; a damaged one is moved aside under a name of its own (with its journal)
// and replaced by the good copy when that is whole, else left to be created afresh.
RecoveryReport recoverDamagedDatabase(const std::filesystem::path& database, const std::filesystem::path& goodCopy);

// Replaces the good copy with a copy of the database, atomically.
void keepGoodCopy(const std::filesystem::path& database, const std::filesystem::path& goodCopy);

}  // namespace keyfall::storage
