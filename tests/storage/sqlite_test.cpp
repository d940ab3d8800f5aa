/*
 * Tests the SQLite wrapper: Database opens a file, Statement binds, steps and reads columns, and
 * Transaction groups writes. Each test opens its own database in a temporary folder and works
 * mostly on a table t. Failures must come out as StorageError naming the file, with
 * DatabaseDamaged kept for files whose content is broken. Several tests close the database and
 * open it again to see what the file really holds.
 */
#include "platform/storage/sqlite.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

#include "platform/storage/files.h"
#include "platform/storage/storage_error.h"
#include "tests/support/temp_dir.h"

namespace keyfall::storage {
namespace {

using namespace std::string_view_literals;
using keyfall::testing::TempDir;
using ::testing::HasSubstr;

class SqliteTest : public ::testing::Test {
protected:
    // A count without grouping gives exactly one row even for an empty table, so one step is
    // enough before reading column 0.
    std::int64_t countRows(Database& db) {
        Statement count(db, "SELECT count(*) FROM t");
        count.step();
        return count.columnInt64(0);
    }

    TempDir dir_;
    std::filesystem::path path_ = dir_ / "test.db";
};

// Parameters count from 1 and columns from 0, so what bindInt(2) stores is read by columnInt(1).
TEST_F(SqliteTest, EveryBoundTypeReadsBackAsItWasBound) {
    Database db(path_, Synchronous::Normal);
    // Columns without a declared type let SQLite keep each value in the type it was bound with.
    db.exec("CREATE TABLE t (a, b, c, d, e, f, g, h)");
    Statement insert(db, "INSERT INTO t VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
    // The length 6 is given because the text has a zero byte inside: without it the string would
    // end after "a". The last two bytes are one UTF-8 letter.
    const std::string textWithNul("a\0b \xC3\xBC", 6);
    insert.bindNull(1);
    insert.bindInt(2, INT_MIN);
    insert.bindInt64(3, INT64_MAX);
    insert.bindDouble(4, -1.5e300);
    insert.bindText(5, textWithNul);
    // A default string_view has a null data pointer, which SQLite would bind as NULL if it were
    // passed on as it is. An empty blob can have the same problem.
    insert.bindText(6, std::string_view{});
    insert.bindBlob(7, Bytes{0, 255, 0});
    insert.bindBlob(8, Bytes{});
    // step() is false when no row is waiting, which is normal for an INSERT that has run.
    EXPECT_FALSE(insert.step());

    // The ninth column joins the stored type names, because reading alone cannot tell an empty
    // text or blob from NULL.
    Statement select(db,
                     "SELECT a, b, c, d, e, f, g, h, typeof(a) || typeof(b) || typeof(c) || typeof(d) || typeof(e) || "
                     "typeof(f) || typeof(g) || typeof(h) FROM t");
    ASSERT_TRUE(select.step());
    EXPECT_TRUE(select.columnIsNull(0));
    EXPECT_EQ(select.columnInt(1), INT_MIN);
    EXPECT_EQ(select.columnInt64(2), INT64_MAX);
    EXPECT_EQ(select.columnDouble(3), -1.5e300);
    EXPECT_EQ(select.columnText(4), textWithNul);
    EXPECT_EQ(select.columnText(5), "");
    EXPECT_EQ(select.columnBlob(6), (Bytes{0, 255, 0}));
    EXPECT_EQ(select.columnBlob(7), Bytes{});
    // Empty texts and blobs must stay values, not turn into NULL.
    EXPECT_EQ(select.columnText(8), "nullintegerintegerrealtexttextblobblob");
    EXPECT_FALSE(select.step());
}

// SQLite's own sqlite3_reset keeps bound values, so the wrapper has to clear them as well. The
// second run binds nothing and must store NULL, not 7 again.
TEST_F(SqliteTest, ResetRunsAgainWithParametersBackToNull) {
    Database db(path_, Synchronous::Normal);
    db.exec("CREATE TABLE t (v)");
    Statement insert(db, "INSERT INTO t (v) VALUES (?1)");
    insert.bindInt(1, 7);
    insert.step();
    EXPECT_EQ(db.changes(), 1);
    std::int64_t firstRow = db.lastInsertRowId();
    insert.reset();
    insert.step();
    EXPECT_EQ(db.lastInsertRowId(), firstRow + 1);

    Statement select(db, "SELECT v FROM t ORDER BY rowid");
    ASSERT_TRUE(select.step());
    EXPECT_EQ(select.columnInt(0), 7);
    ASSERT_TRUE(select.step());
    EXPECT_TRUE(select.columnIsNull(0));
}

// A wrong use of the wrapper, together with a part of the message it must produce.
struct Misuse {
    const char* name;
    std::function<void(Database&)> action;
    const char* message;
    friend void PrintTo(const Misuse& c, std::ostream* out) { *out << c.name; }
};

// SqliteTest is already a gtest fixture, so just the parameter interface is added. TestWithParam
// would bring in a second Test base.
class SqliteMisuse : public SqliteTest, public ::testing::WithParamInterface<Misuse> {};

TEST_P(SqliteMisuse, IsAStorageErrorWithSqlitesMessageAndThePath) {
    Database db(path_, Synchronous::Normal);
    // The UNIQUE rule is there for the ConstraintViolated case, which inserts 1 twice.
    db.exec("CREATE TABLE t (v UNIQUE)");
    try {
        GetParam().action(db);
        FAIL() << "no error";
    } catch (const DatabaseDamaged& e) {
        // This handler comes before the one for StorageError, since handlers are tried in order
        // and a more general one would hide that a plain mistake was reported as damage.
        FAIL() << "reported as damaged: " << e.what();
    } catch (const StorageError& e) {
        EXPECT_THAT(e.what(), HasSubstr(path_.string()));
        EXPECT_THAT(e.what(), HasSubstr(GetParam().message));
    }
}

// Four of the texts come from SQLite itself. The one for TwoStatementsInOne belongs to the
// wrapper: SQLite prepares the first statement and just hands back the rest, so the DELETE would
// be dropped without a word.
INSTANTIATE_TEST_SUITE_P(
    Cases, SqliteMisuse,
    ::testing::Values(Misuse{"BadSql", [](Database& db) { Statement(db, "SELEC v FROM t"); }, "syntax error"},
                      Misuse{"UnknownTable", [](Database& db) { db.exec("DELETE FROM missing_table"); },
                             "no such table"},
                      Misuse{"BindOutOfRange",
                             [](Database& db) {
                                 Statement insert(db, "INSERT INTO t (v) VALUES (?1)");
                                 // The statement has a single parameter, so index 2 does not
                                 // exist.
                                 insert.bindInt(2, 1);
                             },
                             "out of range"},
                      Misuse{"ConstraintViolated",
                             [](Database& db) {
                                 Statement insert(db, "INSERT INTO t (v) VALUES (1)");
                                 insert.step();
                                 // Makes the finished statement ready to run again; the second run
                                 // then meets the 1 already stored.
                                 insert.reset();
                                 insert.step();
                             },
                             "UNIQUE constraint failed"},
                      Misuse{"TwoStatementsInOne", [](Database& db) { Statement(db, "SELECT 1; DELETE FROM t"); },
                             "exactly one statement"}),
    [](const auto& info) { return std::string(info.param.name); });

// SQLite creates a missing database file but not a missing folder.
TEST_F(SqliteTest, OpeningInAMissingFolderNamesThePath) {
    std::filesystem::path inMissingFolder = dir_ / "missing" / "test.db";
    try {
        Database db(inMissingFolder, Synchronous::Normal);
        FAIL() << "opened";
    } catch (const StorageError& e) {
        EXPECT_THAT(e.what(), HasSubstr(inMissingFolder.string()));
    }
}

// SQLite reports FULL as 2 and NORMAL as 1. Write-ahead mode is remembered in the file, but the
// synchronous level belongs to the connection, so it must be set at each opening. The second round
// shows this by opening the same file with another level.
TEST_F(SqliteTest, OpensInWriteAheadLogModeWithTheAskedSynchronousLevel) {
    for (auto [level, expected] : {std::pair{Synchronous::Full, 2}, std::pair{Synchronous::Normal, 1}}) {
        Database db(path_, level);
        Statement journal(db, "PRAGMA journal_mode");
        ASSERT_TRUE(journal.step());
        EXPECT_EQ(journal.columnText(0), "wal");
        Statement synchronous(db, "PRAGMA synchronous");
        ASSERT_TRUE(synchronous.step());
        EXPECT_EQ(synchronous.columnInt(0), expected);
    }
}

// The ways to leave a transaction's scope.
enum class Ending { Commit, LeaveScope, Throw };

struct TransactionCase {
    const char* name;
    Ending ending;
    int rowsAfterReopen;
    friend void PrintTo(const TransactionCase& c, std::ostream* out) { *out << c.name; }
};

class SqliteTransaction : public SqliteTest, public ::testing::WithParamInterface<TransactionCase> {};

// The rows are counted through a new connection, after the first has closed, so the result is what
// the file holds.
TEST_P(SqliteTransaction, KeepsItsRowsAfterReopenOnlyWhenCommitted) {
    auto [name, ending, rowsAfterReopen] = GetParam();
    {
        Database db(path_, Synchronous::Full);
        db.exec("CREATE TABLE t (v)");
        try {
            // Declared inside the try block, so it ends before the handler runs and before db
            // closes. For LeaveScope neither condition below holds, and its destructor alone has
            // to undo the two rows.
            Transaction transaction(db);
            db.exec("INSERT INTO t (v) VALUES (1), (2)");
            if (ending == Ending::Commit) transaction.commit();
            if (ending == Ending::Throw) throw std::runtime_error("failed midway");
        } catch (const std::runtime_error&) {
        }
    }
    Database reopened(path_, Synchronous::Full);
    EXPECT_EQ(countRows(reopened), rowsAfterReopen);
}

INSTANTIATE_TEST_SUITE_P(Endings, SqliteTransaction,
                         ::testing::Values(TransactionCase{"Committed", Ending::Commit, 2},
                                           TransactionCase{"LeftUncommitted", Ending::LeaveScope, 0},
                                           TransactionCase{"UnwoundByAnError", Ending::Throw, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Nothing is written here, so the second Transaction can fail only if beginning one already takes
// the write lock. The 50 millisecond timeout keeps the wait short.
TEST_F(SqliteTest, TransactionOnALockedDatabaseFailsAfterTheBusyTimeout) {
    Database holder(path_, Synchronous::Normal);
    Transaction held(holder);
    Database other(path_, Synchronous::Normal, std::chrono::milliseconds(50));
    try {
        Transaction blocked(other);
        FAIL() << "took the write lock twice";
    } catch (const StorageError& e) {
        EXPECT_THAT(e.what(), HasSubstr("locked"));
    }
}

// Where 4096 bytes are overwritten, and whether opening the database must already notice it.
struct Damage {
    const char* name;
    std::size_t offset;
    bool detectedAtOpen;
    friend void PrintTo(const Damage& c, std::ostream* out) { *out << c.name; }
};

class SqliteDamage : public SqliteTest, public ::testing::WithParamInterface<Damage> {};

// The first database is closed before its file is read. Closing the last connection moves the
// write-ahead log into the main file; otherwise pages could be missing from it, or the log could
// cover up the damage.
TEST_P(SqliteDamage, IsReportedAsDatabaseDamaged) {
    {
        Database db(path_, Synchronous::Full);
        db.exec("CREATE TABLE t (v)");
        db.exec("INSERT INTO t (v) VALUES ('a'), ('b')");
    }
    // Page 1 holds the header and the schema, page 2 (from 4096 on) the rows of t.
    Bytes content = readWhole(path_);
    // Damage at offset 4096 needs a file of at least 8192 bytes, that is, two whole pages.
    ASSERT_GE(content.size(), GetParam().offset + 4096);
    std::fill(content.begin() + static_cast<std::ptrdiff_t>(GetParam().offset),
              content.begin() + static_cast<std::ptrdiff_t>(GetParam().offset + 4096), 0x5A);
    writeWhole(path_, content);

    auto openAndQuery = [this] {
        Database db(path_, Synchronous::Full);
        // With a broken header the constructor must throw before this line. With a broken row page
        // opening succeeds, and the error comes when countRows reads page 2.
        if (GetParam().detectedAtOpen) ADD_FAILURE() << "opened";
        countRows(db);
    };
    try {
        openAndQuery();
        FAIL() << "no error";
    } catch (const DatabaseDamaged& e) {
        EXPECT_THAT(e.what(), HasSubstr(path_.string()));
    }
}

INSTANTIATE_TEST_SUITE_P(Places, SqliteDamage,
                         ::testing::Values(Damage{"Header", 0, true}, Damage{"RowPage", 4096, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace keyfall::storage
