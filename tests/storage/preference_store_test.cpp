/*
 * Tests PreferenceStore, which keeps typed values under string keys in a database file. To prove
 * that a value reached the file, a test closes the store and opens another on the same path, uses
 * a second connection, or kills a child process that was writing. Further tests cover grouping
 * writes into one commit, and the good copy that follows the store and from which
 * recoverDamagedDatabase rebuilds a damaged file.
 */
#include "platform/storage/preference_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/storage/database_recovery.h"
#include "platform/storage/files.h"
#include "platform/storage/storage_error.h"
#include "tests/support/temp_dir.h"

namespace keyfall::storage {
namespace {

using keyfall::testing::TempDir;

// The path is built from dir_, so dir_ must be declared first. No file exists there until a test
// opens a store, and gtest builds a new fixture for every test.
class PreferenceStoreTest : public ::testing::Test {
protected:
    TempDir dir_;
    std::filesystem::path path_ = dir_ / "preferences.db";
};

// A missing key gives the caller's default, and the forms without a default fall back to 0 and to
// an empty string. Opening the store must work although the file is not there yet.
TEST_F(PreferenceStoreTest, FreshFileGivesTheDefaults) {
    PreferenceStore store(path_);
    EXPECT_FALSE(store.hasKey("PREF_DIAMOND"));
    EXPECT_EQ(store.getInt("PREF_DIAMOND", 35), 35);
    EXPECT_EQ(store.getFloat("PREF_SCORE", 2.5f), 2.5f);
    EXPECT_EQ(store.getString("PREF_NAME", "none"), "none");
    EXPECT_EQ(store.getInt("PREF_DIAMOND"), 0);
    EXPECT_EQ(store.getString("PREF_NAME"), "");
}

// The inner scope closes the first store, so the values read below come from the file and not from
// memory.
TEST_F(PreferenceStoreTest, ValuesSurviveReopen) {
    {
        PreferenceStore store(path_);
        store.setInt("int", -42);
        store.setFloat("float", 0.1f);
        store.setString("text", "Fr\xC3\xA8re Jacques");
        // An empty text is a stored value: afterwards hasKey is true and the default is not used.
        store.setString("empty", "");
        store.setInt("gone", 1);
        store.deleteKey("gone");
        // Deleting a key that was never set must pass without an error.
        store.deleteKey("never there");
    }
    PreferenceStore store(path_);
    EXPECT_EQ(store.getInt("int", 0), -42);
    EXPECT_EQ(store.getFloat("float", 0), 0.1f);
    EXPECT_EQ(store.getString("text", ""), "Fr\xC3\xA8re Jacques");
    EXPECT_TRUE(store.hasKey("empty"));
    EXPECT_EQ(store.getString("empty", "default"), "");
    EXPECT_FALSE(store.hasKey("gone"));
}

// Values are never converted between types: neither the text "7" nor the float 7.0 can be read as
// the int 7. Each default differs from the stored value, so a conversion would be noticed.
TEST_F(PreferenceStoreTest, ReadingAsAnotherTypeGivesTheDefault) {
    PreferenceStore store(path_);
    store.setInt("int", 7);
    store.setFloat("float", 7.0f);
    store.setString("text", "7");
    EXPECT_EQ(store.getFloat("int", -1.0f), -1.0f);
    EXPECT_EQ(store.getString("int", "default"), "default");
    EXPECT_EQ(store.getInt("float", -1), -1);
    EXPECT_EQ(store.getString("float", "default"), "default");
    EXPECT_EQ(store.getInt("text", -1), -1);
    EXPECT_EQ(store.getFloat("text", -1.0f), -1.0f);

    // A key has one value with one type, so writing a text replaces the int instead of standing
    // beside it.
    store.setString("int", "now a text");
    EXPECT_EQ(store.getInt("int", -1), -1);
    EXPECT_EQ(store.getString("int", ""), "now a text");
}

TEST_F(PreferenceStoreTest, FloatsAreStoredAsExactlyTheSinglePrecisionValue) {
    struct Case {
        float stored;
        float expected;
    };
    const Case cases[] = {
        // Past 2^24 a float keeps the nearest value it can hold.
        {static_cast<float>(std::int64_t{16777217}), 16777216.0f},
        {0.1f, 0.1f},
        {std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
        {std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::denorm_min()},
        {-0.0f, -0.0f},
    };
    {
        PreferenceStore store(path_);
        for (std::size_t i = 0; i < std::size(cases); ++i) store.setFloat(std::to_string(i), cases[i].stored);
    }
    PreferenceStore store(path_);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // The default 1.0 matches none of the cases, so a value that was not stored cannot pass.
        float read = store.getFloat(std::to_string(i), 1.0f);
        // Compares bits because -0.0f == 0.0f is true, and a lost sign would otherwise go
        // unnoticed.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(read), std::bit_cast<std::uint32_t>(cases[i].expected))
            << "case " << i << " read " << read;
    }
}

// The values sit where a narrower type would lose something: 2^31 does not fit a 32-bit int, and
// 2^53 + 1, which is 9007199254740993, would turn into 9007199254740992 on its way through a
// double.
TEST_F(PreferenceStoreTest, SixtyFourBitIntegersAreStoredExactlyAndApartFromInts) {
    const std::int64_t values[] = {0,
                                   -1,
                                   std::int64_t{1} << 31,
                                   (std::int64_t{1} << 53) + 1,
                                   std::numeric_limits<std::int64_t>::max(),
                                   std::numeric_limits<std::int64_t>::min()};
    {
        PreferenceStore store(path_);
        for (std::size_t i = 0; i < std::size(values); ++i) store.setInt64(std::to_string(i), values[i]);
        store.setInt("int", 7);
    }
    PreferenceStore store(path_);
    for (std::size_t i = 0; i < std::size(values); ++i)
        EXPECT_EQ(store.getInt64(std::to_string(i), 3), values[i]) << "case " << i;
    // Key "0" holds a 64-bit 0, which would fit an int, yet getInt gives its default. The type a
    // value was written with counts, not its size.
    EXPECT_EQ(store.getInt("0", -1), -1);
    EXPECT_EQ(store.getFloat("0", -1.0f), -1.0f);
    EXPECT_EQ(store.getInt64("int", -1), -1);
}

TEST_F(PreferenceStoreTest, OneCommitStoresAllOfItsWritesOrNone) {
    PreferenceStore store(path_);
    store.setInt64("points", 100);
    // The exception must undo both writes and still reach the caller, so points stays 100 and
    // diamonds is never created.
    EXPECT_THROW(store.inOneCommit([&] {
        store.setInt64("points", 160);
        store.setInt64("diamonds", 16);
        throw std::runtime_error("stopped halfway");
    }),
                 std::runtime_error);
    EXPECT_EQ(store.getInt64("points"), 100);
    EXPECT_FALSE(store.hasKey("diamonds"));

    store.inOneCommit([&] {
        store.setInt64("points", 160);
        // An inner call joins the commit already open, so its write is stored together with the
        // outer ones.
        store.inOneCommit([&] { store.setInt64("diamonds", 16); });
        store.deleteKey("old");
    });
    // Opened while the first store is still open, so it sees what was committed and not what a
    // closing store might flush.
    PreferenceStore reopened(path_);
    EXPECT_EQ(reopened.getInt64("points"), 160);
    EXPECT_EQ(reopened.getInt64("diamonds"), 16);
}

// The parent closes its store before fork(), so that parent and child do not share one open
// database connection.
TEST_F(PreferenceStoreTest, AKillInsideOneCommitStoresNoneOfIt) {
    {
        PreferenceStore store(path_);
        store.setInt64("points", 100);
    }
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        PreferenceStore store(path_);
        store.inOneCommit([&] {
            store.setInt64("points", 160);
            store.setInt64("diamonds", 16);
            // SIGKILL cannot be caught, so no destructor and no rollback code runs in the child.
            // The half-made commit has to be discarded by whoever opens the file next.
            raise(SIGKILL);
        });
        // Reached if the signal did not end the child. It leaves without running the parent's test
        // clean-up, and WIFSIGNALED below then fails the test.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    PreferenceStore store(path_);
    EXPECT_EQ(store.getInt64("points"), 100);
    EXPECT_FALSE(store.hasKey("diamonds"));
}

// Adds a path for the copy and a callback that collects the reasons given when a copy is lost. The
// callback holds this, so a store using it must not outlive the fixture; the tests keep their
// stores local.
class GoodCopyTest : public PreferenceStoreTest {
protected:
    std::filesystem::path copy_ = dir_ / "preferences.db.good";
    std::vector<std::string> lost_;
    std::function<void(const std::string&)> report_ = [this](const std::string& why) { lost_.push_back(why); };
};

// The copy a damaged store is restored from holds every write since it was taken.
TEST_F(GoodCopyTest, FollowsEveryCommitSoARestoreLosesNothing) {
    {
        PreferenceStore store(path_);
        store.setInt64("points", 258);
        store.setString("name", "Ana");
        // The copy starts with points 258 and the name. From here on it has to follow each commit:
        // 331, then 425 with 16 diamonds, then the deleted name. The rolled back 999 must not
        // reach it.
        store.keepGoodCopy(copy_, report_);
        store.setInt64("points", 331);
        store.inOneCommit([&] {
            store.setInt64("points", 425);
            store.setInt64("diamonds", 16);
        });
        store.deleteKey("name");
        EXPECT_THROW(store.inOneCommit([&] {
            store.setInt64("points", 999);
            throw std::runtime_error("rolled back");
        }),
                     std::runtime_error);
    }
    // Overwrites the closed database with bytes that hold no SQLite header, so recovery has to
    // turn to the copy.
    writeWhole(path_, Bytes(8192, 0x5A));
    RecoveryReport report = recoverDamagedDatabase(path_, copy_);
    EXPECT_EQ(report.outcome, RecoveryReport::Outcome::RestoredGoodCopy);

    PreferenceStore restored(path_);
    EXPECT_EQ(restored.getInt64("points"), 425);
    EXPECT_EQ(restored.getInt64("diamonds"), 16);
    EXPECT_FALSE(restored.hasKey("name"));
    EXPECT_TRUE(lost_.empty());
}

// When the copy cannot take a write, the store itself must still take it. The copy is removed
// because one that lags behind would later bring back old values, and the loss is reported once,
// not at each further write.
TEST_F(GoodCopyTest, ACopyThatCannotFollowIsRemovedAndReported) {
    PreferenceStore store(path_);
    store.keepGoodCopy(copy_, report_);
    writeWhole(copy_, Bytes(8192, 0x5A));
    store.setInt64("points", 425);
    EXPECT_EQ(store.getInt64("points"), 425);
    EXPECT_FALSE(storage::exists(copy_));
    ASSERT_EQ(lost_.size(), 1u);

    // Nothing to follow until the next start takes a copy again.
    store.setInt64("points", 426);
    EXPECT_FALSE(storage::exists(copy_));
    EXPECT_EQ(lost_.size(), 1u);
    store.keepGoodCopy(copy_, report_);
    store.setInt64("points", 427);
    // The copy is a complete store, so it can be opened directly to see that following has started
    // again.
    EXPECT_EQ(PreferenceStore(copy_).getInt64("points"), 427);
}

// The reader has already looked the key up before each change, so an answer it kept from an
// earlier read would show.
TEST_F(PreferenceStoreTest, WritesAreVisibleToAnotherConnectionAtOnce) {
    PreferenceStore writer(path_);
    PreferenceStore reader(path_);
    EXPECT_EQ(reader.getInt("PREF_DIAMOND", -1), -1);
    writer.setInt("PREF_DIAMOND", 12);
    EXPECT_EQ(reader.getInt("PREF_DIAMOND", -1), 12);
    writer.setInt("PREF_DIAMOND", 13);
    EXPECT_EQ(reader.getInt("PREF_DIAMOND", -1), 13);
    writer.deleteKey("PREF_DIAMOND");
    EXPECT_FALSE(reader.hasKey("PREF_DIAMOND"));
}

// The process dies right after setInt returns, without closing the store. The write must therefore
// be committed by then and not wait for a destructor.
TEST_F(PreferenceStoreTest, AWriteSurvivesTheProcessBeingKilledRightAfter) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        PreferenceStore store(path_);
        store.setInt("PREF_DIAMOND", 99);
        raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    PreferenceStore store(path_);
    EXPECT_EQ(store.getInt("PREF_DIAMOND", -1), 99);
}

// The damage must show when the store is opened, and as DatabaseDamaged, so that a caller can tell
// it from other errors.
TEST_F(PreferenceStoreTest, DamagedFileIsReportedAsDamaged) {
    writeWhole(path_, Bytes(8192, 0x5A));
    EXPECT_THROW(PreferenceStore store(path_), DatabaseDamaged);
}

}  // namespace
}  // namespace keyfall::storage
