/*
 * Checks that a player's scores survive damage to the store file, a kill in the middle of a
 * restore, and a store that cannot be opened for the moment. The tests build a small score
 * database, let keepGoodCopy make its good copy, harm the store, and then call
 * recoverDamagedDatabase as the next start would. The shape constant tells both functions what a
 * sound store looks like. Results are read back as text through scoresIn, from the store and from
 * the copy, because a recovery that spoils the copy would lose the last good state.
 */
#include "platform/storage/database_recovery.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/storage/files.h"
#include "platform/storage/sqlite.h"
#include "platform/storage/storage_error.h"
#include "tests/support/temp_dir.h"

namespace keyfall::storage {
namespace {

using keyfall::testing::TempDir;

// A store of a player's points per song, in the way our stores are built.
const StoreShape shape{{{"score", {"song", "points"}}},
                       {"SELECT count(*) FROM score", "SELECT total(points) FROM score"},
                       {{"SELECT song FROM score WHERE typeof(points) <> 'integer' OR points < 0 LIMIT 1",
                         "holds points that play cannot give"}}};

// Opens and closes the database on each call, so no connection of the test is left when the file
// is harmed or recovered. A missing file and table are created, and a song already there gets the
// new points.
void addScore(const std::filesystem::path& path, const std::string& song, int points) {
    Database db(path, Synchronous::Full);
    db.exec("CREATE TABLE IF NOT EXISTS score (song TEXT PRIMARY KEY, points INTEGER NOT NULL)");
    Statement insert(db, "INSERT OR REPLACE INTO score (song, points) VALUES (?, ?)");
    insert.bindText(1, song);
    insert.bindInt(2, points);
    insert.step();
}

// "song=points" for every row, by song; "missing" when there is no file.
std::string scoresIn(const std::filesystem::path& path) {
    // Opening would create the missing file and so change what the test is looking at. Each row
    // ends with a space, which is why the expected texts do too.
    if (!storage::exists(path)) return "missing";
    Database db(path, Synchronous::Full);
    Statement select(db, "SELECT song, points FROM score ORDER BY song");
    std::string rows;
    while (select.step()) rows += select.columnText(0) + "=" + std::to_string(select.columnInt(1)) + " ";
    return rows;
}

// What can happen to a store file between two starts.
struct Mishap {
    const char* name;
    std::function<void(const std::filesystem::path&)> befall;
    const char* told;  // what the log line says of the store
};

const Mishap mishaps[] = {
    {"Deleted", [](const auto& store) { std::filesystem::remove(store); }, "is missing"},
    {"TruncatedToNothing", [](const auto& store) { writeWhole(store, {}); }, "is empty"},
    {"RowsGone",
     [](const auto& store) {
         Database db(store, Synchronous::Full);
         db.exec("DELETE FROM score");
     },
     "holds less of the player than its good copy"},
    {"OneScoreLower",
     [](const auto& store) {
         Database db(store, Synchronous::Full);
         // The row count stays at 2, but the total falls from 120 + 340 = 460 to 120 + 1 = 121, so
         // the second query of the shape has to catch this.
         db.exec("UPDATE score SET points = 1 WHERE song = 'B'");
     },
     "holds less of the player than its good copy"},
    {"OtherTables",
     [](const auto& store) {
         std::filesystem::remove(store);
         Database db(store, Synchronous::Full);
         db.exec("CREATE TABLE score (song TEXT, stars INTEGER)");
         // Three rows, more than the copy's two, so that the row count cannot be what gives this
         // store away; the missing column must be.
         db.exec("INSERT INTO score VALUES ('A', 3), ('B', 3), ('C', 3)");
     },
     "lacks the column points of score"},
    {"PointsOfTheWrongType",
     [](const auto& store) {
         Database db(store, Synchronous::Full);
         db.exec("UPDATE score SET points = 'lots' WHERE song = 'A'");
         // The text in A counts as 0 in total(), so B is raised to 900 to keep the sum above the
         // copy's 460. Neither count nor total has dropped, and only the query for impossible rows
         // can find the damage.
         db.exec("UPDATE score SET points = 900 WHERE song = 'B'");
     },
     "was damaged (A holds points that play cannot give)"},
    {"Garbage", [](const auto& store) { writeWhole(store, toBytes(std::string(8192, 'x'))); }, "was damaged"},
    // A kill while the store was set aside, with the journal of another database at its name.
    {"JournalLeftBehind",
     [](const auto& store) {
         std::filesystem::path other = store.parent_path() / "other.sqlite";
         Database open(other, Synchronous::Full);
         // Without automatic checkpoints the table and the row Q stay in the write-ahead log. The
         // log is copied while this connection is open, as closing it would move the content into
         // other.sqlite and delete the log.
         open.exec("PRAGMA wal_autocheckpoint = 0");
         open.exec("CREATE TABLE score (song TEXT PRIMARY KEY, points INTEGER NOT NULL)");
         open.exec("INSERT INTO score VALUES ('Q', 1)");
         std::filesystem::remove(store);
         std::filesystem::copy_file(std::filesystem::path(other) += "-wal", std::filesystem::path(store) += "-wal");
     },
     "is missing"},
};

// GoogleTest finds this by the namespace of its argument. Without it, a failing test would print
// the bytes of the struct instead of the name.
void PrintTo(const Mishap& mishap, std::ostream* out) { *out << mishap.name; }

// A store of two scores with its good copy.
class ScoresWithAGoodCopy : public ::testing::Test {
protected:
    ScoresWithAGoodCopy() {
        addScore(store, "A", 120);
        addScore(store, "B", 340);
        // EXPECT and not ASSERT, since GoogleTest's fatal assertions cannot be used in a
        // constructor.
        EXPECT_TRUE(keepGoodCopy(store, copy, shape));
    }

    // Must stay ahead of store and copy, whose initialisers use it.
    TempDir dir;
    std::filesystem::path store = dir / "store.sqlite";
    std::filesystem::path copy = dir / "store.sqlite.good";
};

// Takes the parameter through WithParamInterface because the fixture already derives from Test;
// TestWithParam would bring in a second Test base.
class StoreRecovery : public ScoresWithAGoodCopy, public ::testing::WithParamInterface<Mishap> {};

TEST_P(StoreRecovery, TheGoodCopyComesBackAndIsKept) {
    GetParam().befall(store);

    RecoveryReport report = recoverDamagedDatabase(store, copy, shape);
    EXPECT_EQ(report.outcome, RecoveryReport::Outcome::RestoredGoodCopy);
    EXPECT_NE(report.describe("The store").find(GetParam().told), std::string::npos) << report.describe("The store");
    EXPECT_EQ(scoresIn(store), "A=120 B=340 ");
    EXPECT_EQ(scoresIn(copy), "A=120 B=340 ");
    if (!report.keptAside.empty()) {
        EXPECT_TRUE(storage::exists(report.keptAside));
    }

    // The restored store is the player's again: the next start finds it whole and copies it on.
    addScore(store, "C", 5);
    EXPECT_EQ(recoverDamagedDatabase(store, copy, shape).outcome, RecoveryReport::Outcome::Whole);
    // The store now has 3 rows totalling 465 against the copy's 2 and 460, so it holds no less and
    // may replace the copy.
    EXPECT_TRUE(keepGoodCopy(store, copy, shape));
    EXPECT_EQ(scoresIn(copy), "A=120 B=340 C=5 ");
}

TEST_P(StoreRecovery, AStoreWithLessNeverReplacesTheGoodCopy) {
    GetParam().befall(store);
    // Stands for a game that started anew without recovery: one row with 1 point, fewer than the
    // copy's 2 rows and 460 points. It also gives keepGoodCopy a file to judge when the mishap
    // removed the store.
    if (!storage::exists(store)) addScore(store, "Z", 1);

    EXPECT_FALSE(keepGoodCopy(store, copy, shape));
    EXPECT_EQ(scoresIn(copy), "A=120 B=340 ");
}

INSTANTIATE_TEST_SUITE_P(Mishaps, StoreRecovery, ::testing::ValuesIn(mishaps),
                         [](const auto& info) { return std::string(info.param.name); });

class StoreRecoveryWithoutACopy : public ::testing::Test {
protected:
    TempDir dir;
    std::filesystem::path store = dir / "store.sqlite";
    std::filesystem::path copy = dir / "store.sqlite.good";
};

TEST_F(StoreRecoveryWithoutACopy, AMissingOrEmptyStoreIsAFirstStart) {
    EXPECT_EQ(recoverDamagedDatabase(store, copy, shape).outcome, RecoveryReport::Outcome::Whole);
    EXPECT_FALSE(storage::exists(store)) << "looking must not create the store";
    writeWhole(store, {});
    EXPECT_EQ(recoverDamagedDatabase(store, copy, shape).outcome, RecoveryReport::Outcome::Whole);
}

TEST_F(StoreRecoveryWithoutACopy, ADamagedOrForeignStoreIsSetAsideForAFreshOne) {
    // The empty text stands for a file of garbage. The second table lacks the points column, and
    // the third has both columns but neither the primary key nor the NOT NULL of a real store; all
    // three must be refused.
    for (const char* table :
         {"", "CREATE TABLE score (song TEXT, stars INTEGER)", "CREATE TABLE score (song TEXT, points INTEGER)"}) {
        SCOPED_TRACE(table);
        std::filesystem::remove(store);
        if (*table) {
            // The temporary connection closes at the end of this statement, so the recovery does
            // not meet a store that is still open.
            Database(store, Synchronous::Full).exec(table);
        } else {
            writeWhole(store, toBytes(std::string(8192, 'x')));
        }
        RecoveryReport report = recoverDamagedDatabase(store, copy, shape);
        EXPECT_EQ(report.outcome, RecoveryReport::Outcome::StartedFresh);
        EXPECT_TRUE(storage::exists(report.keptAside));
        // Works only if the old table is out of the way, since addScore keeps a table that already
        // exists. A=1 alone then shows a new store.
        addScore(store, "A", 1);
        EXPECT_EQ(scoresIn(store), "A=1 ");
    }
}

// A bad copy must not count against a sound store: the recovery leaves the store as it is, and
// keepGoodCopy then overwrites the garbage with it.
TEST_F(StoreRecoveryWithoutACopy, ADamagedCopyIsReplacedByAWholeStore) {
    addScore(store, "A", 7);
    writeWhole(copy, toBytes(std::string(8192, 'x')));
    EXPECT_EQ(recoverDamagedDatabase(store, copy, shape).outcome, RecoveryReport::Outcome::Whole);
    EXPECT_TRUE(keepGoodCopy(store, copy, shape));
    EXPECT_EQ(scoresIn(copy), "A=7 ");
}

// The restore is stopped at each of its steps in turn, as a kill would stop it; the next start must
// still bring back the player's scores, and the good copy must stay whole throughout.
TEST(StoreRecoveryKilled, AtEveryStepTheNextStartStillRestoresTheGoodCopy) {
    // Tells a stop at a step from a restore that ran to its end, which exits with 0. Any other
    // status fails the test.
    constexpr int killed = 42;
    int stepsSeen = 0;
    // The number of steps is not fixed here: the loop goes on until a child finishes without
    // reaching stopAt. With two steps, rounds 1 and 2 exit with 42, round 3 exits with 0, and
    // stepsSeen is 2.
    for (int stopAt = 1;; ++stopAt) {
        SCOPED_TRACE("stopped at step " + std::to_string(stopAt));
        TempDir dir;
        const std::filesystem::path store = dir / "store.sqlite";
        const std::filesystem::path copy = dir / "store.sqlite.good";
        addScore(store, "A", 120);
        addScore(store, "B", 340);
        ASSERT_TRUE(keepGoodCopy(store, copy, shape));
        writeWhole(store, toBytes(std::string(8192, 'x')));

        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            int step = 0;
            recoverDamagedDatabase(store, copy, shape, [&] {
                // _exit runs no destructors, so open files are left as they stand, as after a
                // kill, and the child's copy of dir does not clean up the folder that the parent
                // still needs.
                if (++step == stopAt) _exit(killed);
            });
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));

        EXPECT_EQ(scoresIn(copy), "A=120 B=340 ");
        recoverDamagedDatabase(store, copy, shape);
        EXPECT_EQ(scoresIn(store), "A=120 B=340 ");
        EXPECT_TRUE(keepGoodCopy(store, copy, shape));
        EXPECT_EQ(scoresIn(copy), "A=120 B=340 ");
        // Comes after the checks, so the round in which the restore was not stopped is checked as
        // well.
        if (WEXITSTATUS(status) == 0) break;
        ASSERT_EQ(WEXITSTATUS(status), killed);
        ++stepsSeen;
        ASSERT_LT(stopAt, 20) << "the restore never finished";
    }
    EXPECT_GE(stepsSeen, 2) << "the store set aside, the good copy put in its place";
}

// An input/output error of the disk when one file is opened: the default file system of SQLite with
// the opening of that file failing, as a failing disk fails it, while the object lives.
class FailingDisk {
public:
    explicit FailingDisk(const std::filesystem::path& file) {
        // The name is compared as text with the full path SQLite passes to xOpen, so it is made
        // absolute. The store's -wal and other side files have different names and still open.
        failing = std::filesystem::absolute(file).string();
        real = sqlite3_vfs_find(nullptr);
        shim = *real;
        shim.zName = "keyfall-failing-disk";
        shim.pAppData = real;
        // SQLite wants a plain function pointer here, so the lambda can capture nothing and its
        // state has to be static. For that reason only one FailingDisk may live at a time.
        shim.xOpen = [](sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* opened) {
            // SQLite passes a null name for temporary files.
            if (name != nullptr && failing == name) {
                errno = EIO;
                return SQLITE_IOERR;
            }
            auto* underneath = static_cast<sqlite3_vfs*>(vfs->pAppData);
            // The real file system is handed itself and not the shim, whose pAppData has been
            // replaced.
            return underneath->xOpen(underneath, name, file, flags, opened);
        };
        // The 1 makes the shim the default, so databases opened from now on go through it without
        // being told. SQLite keeps the pointer, so shim must outlive the registration.
        sqlite3_vfs_register(&shim, 1);
    }
    ~FailingDisk() {
        sqlite3_vfs_unregister(&shim);
        // Registering the real one again with 1 makes it the default once more.
        sqlite3_vfs_register(real, 1);
    }
    FailingDisk(const FailingDisk&) = delete;
    FailingDisk& operator=(const FailingDisk&) = delete;

private:
    static inline std::string failing;
    static inline sqlite3_vfs* real = nullptr;
    static inline sqlite3_vfs shim{};
};

// Another program holding the store in exclusive locking mode, inside a write.
class LockHolder {
public:
    explicit LockHolder(const std::filesystem::path& file) : db_(file, Synchronous::Full) {
        db_.exec("PRAGMA locking_mode = EXCLUSIVE");
        db_.exec("BEGIN EXCLUSIVE");
        // The transaction is never committed, so closing the connection rolls it back and the
        // store keeps its scores without this table.
        db_.exec("CREATE TABLE held (x)");
    }

private:
    Database db_;
};

struct Outage {
    const char* name;
    StoreUnavailable::Cause cause;
    const char* told;
};

void PrintTo(const Outage& outage, std::ostream* out) { *out << outage.name; }

class StoreUnavailableNow : public ScoresWithAGoodCopy, public ::testing::WithParamInterface<Outage> {};

TEST_P(StoreUnavailableNow, IsNeitherSetAsideNorReplacedAndTheCauseIsNamed) {
    const Outage& outage = GetParam();
    {
        // Optionals, so that only the outage under test is set up. The block ends it before the
        // files are listed and the store is opened again.
        std::optional<LockHolder> lock;
        std::optional<FailingDisk> disk;
        if (outage.cause == StoreUnavailable::Cause::Locked) lock.emplace(store);
        if (outage.cause == StoreUnavailable::Cause::IoError) disk.emplace(store);
        try {
            // Expected to pass the error on once retrying has not helped, with the given text put
            // in front of the cause.
            retryWhileUnavailable([&] { recoverDamagedDatabase(store, copy, shape); }, "The store cannot be read now");
            ADD_FAILURE() << "no error";
        } catch (const StoreUnavailable& e) {
            EXPECT_EQ(e.cause(), outage.cause);
            EXPECT_THAT(e.what(), ::testing::StartsWith(std::string("The store cannot be read now: ") + outage.told));
            EXPECT_THAT(e.what(), ::testing::HasSubstr(store.string()));
        }
    }
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        files.push_back(entry.path().filename().string());
    std::sort(files.begin(), files.end());
    // The exact list rules out a store set aside under another name as well as leftover journals.
    // It is sorted first, as a directory is listed in no particular order.
    EXPECT_EQ(files, (std::vector<std::string>{"store.sqlite", "store.sqlite.good"}));
    EXPECT_EQ(recoverDamagedDatabase(store, copy, shape).outcome, RecoveryReport::Outcome::Whole);
    EXPECT_EQ(scoresIn(store), "A=120 B=340 ");
}

INSTANTIATE_TEST_SUITE_P(Outages, StoreUnavailableNow,
                         ::testing::Values(Outage{"Locked", StoreUnavailable::Cause::Locked,
                                                  "another program holds it locked"},
                                           Outage{"InputOutputError", StoreUnavailable::Cause::IoError,
                                                  "the disk reports an input/output error"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace keyfall::storage
