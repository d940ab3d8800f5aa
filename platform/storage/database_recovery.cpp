#include "platform/storage/database_recovery.h"

#include <chrono>
#include <optional>
#include <system_error>

#include "platform/storage/files.h"
#include "platform/storage/sqlite.h"
#include "platform/storage/sqlite_changes.h"
#include "platform/storage/storage_error.h"

namespace keyfall::storage {

namespace {

// What is wrong with a database file, or nothing when it is whole (or not there yet).
std::optional<std::string> damageOf(const std::filesystem::path& path) {
    try {
        Database db(path, Synchronous::Full);
        Statement check(db, "PRAGMA quick_check");
        if (check.step() && check.columnText(0) == "ok") return std::nullopt;
        return "its integrity check failed";
    } catch (const DatabaseDamaged& e) {
        return e.what();
    }
}

void moveIfThere(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code absent;
    std::filesystem::rename(from, to, absent);
}

std::filesystem::path withSuffix(std::filesystem::path path, const std::string& suffix) {
    path += suffix;
    return path;
}

// Moves a damaged database out of the way under a free name; its journal goes with it.
std::filesystem::path setAside(const std::filesystem::path& path) {
    auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
    std::filesystem::path aside;
    for (int attempt = 1; aside.empty() || storage::exists(aside); ++attempt) {
        aside = withSuffix(
            path, ".damaged-" + std::to_string(seconds.count()) + (attempt > 1 ? "-" + std::to_string(attempt) : ""));
    }
    std::filesystem::rename(path, aside);
    for (const char* companion : {"-wal", "-shm"})
        moveIfThere(withSuffix(path, companion), withSuffix(aside, companion));
    return aside;
}

}  // namespace

std::string RecoveryReport::describe(const std::string& what) const {
    switch (outcome) {
        case Outcome::Whole:
            return {};
        case Outcome::RestoredGoodCopy:
            return what + " was damaged (" + damage + "); kept it as " + keptAside.string() +
                   " and restored the last good copy";
        case Outcome::StartedFresh:
            return what + " was damaged (" + damage + "); kept it as " + keptAside.string() +
                   " and started a fresh one";
    }
    return {};
}

RecoveryReport recoverDamagedDatabase(const std::filesystem::path& database, const std::filesystem::path& goodCopy) {
    RecoveryReport report;
    std::optional<std::string> damage = damageOf(database);
    if (!damage) return report;
    report.damage = *damage;
    report.keptAside = setAside(database);
    if (storage::exists(goodCopy)) {
        writeWhole(database, readWhole(goodCopy));
        if (!damageOf(database)) {
            report.outcome = RecoveryReport::Outcome::RestoredGoodCopy;
            return report;
        }
        setAside(database);
    }
    report.outcome = RecoveryReport::Outcome::StartedFresh;
    return report;
}

void keepGoodCopy(const std::filesystem::path& database, const std::filesystem::path& goodCopy) {
    Database db(database, Synchronous::Full);
    backupDatabase(db, goodCopy);
}

}  // namespace keyfall::storage
