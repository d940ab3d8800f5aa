/*
 * Starts the player's stores repeatedly on one temporary folder and checks what survives from one
 * start to the next. The fixture opens PlayerData, runs a callback while it is open and closes it
 * again, so a test can spoil, lock or fill the files in between. Lost or implausible stores must
 * come back from the last good copy. A store that is merely locked, read-only or out of disk space
 * must instead stop the start and stay as it is. Totals and songs are read inside the callback,
 * while the stores behind them are open.
 */
#include "app/program/player_data.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/mount.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "catalog/database_helper.h"
#include "catalog/game_stats.h"
#include "platform/engine/log.h"
#include "platform/storage/files.h"
#include "platform/storage/sqlite.h"
#include "platform/storage/storage_error.h"
#include "services/device_info.h"
#include "tests/support/environment_variable.h"
#include "tests/support/temp_dir.h"

namespace keyfall::app {
namespace {

using catalog::DatabaseHelper;
using catalog::GameStats;

// Starts of the game on one data folder, as the game's commands make them.
class PlayerDataStarts : public ::testing::Test {
protected:
    PlayerDataStarts() { log.setEcho(false); }

    // One start-up of the stores, then `play` while they are open.
    void start(const std::function<void()>& play = [] {}) {
        // The stores close when this local goes out of scope. The next start on the folder depends
        // on that, because a second PlayerData on the same folder is refused while the first one
        // lives.
        PlayerData data(folder, settings, log);
        data.startCatalog(device, [](const auto&) {});
        play();
    }

    // A start that buys song 60 with a best score of 300 and earns 425 points and 10 diamonds, and
    // one that takes the good copies of it.
    void playAndKeepGoodCopies() {
        start([] {
            GameStats::setTotalScore(425);
            GameStats::setTotalDiamonds(10);
            catalog::SongInfoRef bought = DatabaseHelper::getInstance().getSongAt(60);
            bought->isUnlock = true;
            bought->bestScore = 300;
            // Setting the fields is followed by an explicit update, which hands the changed song
            // to the store. Keep the call after both assignments.
            DatabaseHelper::getInstance().updateSongInfo(*bought);
        });
        // The purchase and the totals are made after the first start has opened its stores, so a
        // second start is needed before the good copies hold them.
        start();
    }

    static void expectThePlayer() {
        EXPECT_EQ(GameStats::getTotalScore(), 425);
        // A fresh folder begins with 15 diamonds, as the credential test below shows, and
        // setTotalDiamonds(10) adds to the total instead of replacing it: 15 + 10 = 25.
        EXPECT_EQ(GameStats::getTotalDiamonds(), 25);
        EXPECT_TRUE(DatabaseHelper::getInstance().getSongAt(60)->isUnlock);
        EXPECT_EQ(DatabaseHelper::getInstance().getSongAt(60)->bestScore, 300);
        EXPECT_EQ(DatabaseHelper::getInstance().getAllSongs().size(), 250u);
    }

    // Must stay above `folder`, which is initialised from it; members are initialised in the order
    // they are declared.
    testing::TempDir dir;
    std::filesystem::path folder = dir.path();
    engine::Log log;
    services::DeploymentSettings settings = [] {
        services::DeploymentSettings made;
        made.contentBaseUrl = "http://content/";
        return made;
    }();
    services::DesktopDeviceInfo device;
};

// What can become of a store file between two starts.
struct LostStore {
    // Becomes part of the test's name, so it has to be unique in its list and made of letters and
    // digits.
    const char* name;
    const char* file;
    std::function<void(const std::filesystem::path&)> befall;
    const char* told;  // what the log says of the store
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of a dump
// of its bytes.
void PrintTo(const LostStore& lost, std::ostream* out) { *out << lost.name; }

void removed(const std::filesystem::path& file) { std::filesystem::remove(file); }
// Leaves a file of zero length, which the start reports differently from a file that is gone.
void emptied(const std::filesystem::path& file) { storage::writeWhole(file, {}); }
// Runs SQL on the store as another program would.
std::function<void(const std::filesystem::path&)> edited(std::string sql) {
    // The SQL is captured by value because the returned function outlives this call. The temporary
    // database closes at the end of the statement, so the file is free again before the next
    // start.
    return [sql](const std::filesystem::path& file) { storage::Database(file, storage::Synchronous::Full).exec(sql); };
}

class LostStoreAtStart : public PlayerDataStarts, public ::testing::WithParamInterface<LostStore> {};

TEST_P(LostStoreAtStart, ThePlayerComesBackFromTheGoodCopyAndStaysBack) {
    playAndKeepGoodCopies();

    GetParam().befall(dir / GetParam().file);
    // The checks run as the callback, on the very start that had to restore.
    start(expectThePlayer);
    EXPECT_TRUE(log.contains(GetParam().told)) << GetParam().told;
    EXPECT_TRUE(log.contains("restored the last good copy"));
    // The start that restored took its good copies from the restored stores, not from damaged ones.
    start(expectThePlayer);
}

// The cases go from files that are gone or empty, through values of the wrong type or outside what
// play can earn, to stores that read well but hold too little. ScoreLower is of the last kind: 1
// is an acceptable total, and only the comparison with the 425 in the good copy shows the loss.
INSTANTIATE_TEST_SUITE_P(
    Stores, LostStoreAtStart,
    ::testing::Values(LostStore{"SongStoreRemoved", "database-1.sqlite", removed, "The song store is missing"},
                      LostStore{"SongStoreEmptied", "database-1.sqlite", emptied, "The song store is empty"},
                      LostStore{"PreferencesRemoved", "preferences.sqlite", removed, "The preference store is missing"},
                      LostStore{"PreferencesEmptied", "preferences.sqlite", emptied, "The preference store is empty"},
                      LostStore{"EveryPreferenceAWord", "preferences.sqlite",
                                edited("UPDATE preference SET value = 'lots'"), "holds a value of the wrong type"},
                      LostStore{
                          "DiamondsAFloatBeyondPlay", "preferences.sqlite",
                          edited("UPDATE preference SET kind = 2, value = 1e30 WHERE key = 'PREF_TOTAL_DIAMONDS'"),
                          "PREF_TOTAL_DIAMONDS holds a total below zero or beyond what play can earn"},
                      LostStore{"ScoreBeyondPlay", "preferences.sqlite",
                                edited("UPDATE preference SET value = 1000000000001 WHERE key = 'PREF_TOTAL_SCORES'"),
                                "PREF_TOTAL_SCORES holds a total below zero or beyond what play can earn"},
                      LostStore{"ScoreNegative", "preferences.sqlite",
                                edited("UPDATE preference SET value = -5 WHERE key = 'PREF_TOTAL_SCORES'"),
                                "PREF_TOTAL_SCORES holds a total below zero"},
                      LostStore{"ScoreLower", "preferences.sqlite",
                                edited("UPDATE preference SET value = 1 WHERE key = 'PREF_TOTAL_SCORES'"),
                                "The preference store holds less of the player than its good copy"},
                      LostStore{"DiamondsGone", "preferences.sqlite",
                                edited("DELETE FROM preference WHERE key = 'PREF_TOTAL_DIAMONDS'"),
                                "The preference store holds less of the player than its good copy"}),
    [](const auto& info) { return std::string(info.param.name); });

// A small file system of its own for the data folder, so that a test can fill it or make a file of
// it read-only. Mounting needs the right to; without it `mounted` is false.
class SmallDisk {
public:
    explicit SmallDisk(std::filesystem::path at) : at_(std::move(at)) {
        std::filesystem::create_directories(at_);
        // The directory has to exist before it can be mounted on. A refused mount is no error
        // here: the folder stays an ordinary directory, which is enough for the lock cases.
        mounted_ = ::mount("keyfall-test", at_.c_str(), "tmpfs", 0, "size=16m,mode=0700") == 0;
    }
    ~SmallDisk() {
        // The read-only mounts lie on files inside the disk, so they are undone first, newest to
        // oldest. MNT_DETACH lets an unmount succeed even if a file is still open.
        for (auto file = readOnly_.rbegin(); file != readOnly_.rend(); ++file) ::umount2(file->c_str(), MNT_DETACH);
        if (mounted_) ::umount2(at_.c_str(), MNT_DETACH);
    }
    // A copy would unmount the same paths a second time.
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }

    // Writes a file until the disk has no room left; removing it frees the room again.
    void fill() {
        std::FILE* filler = std::fopen((at_ / "filler").c_str(), "wb");
        ASSERT_NE(filler, nullptr);
        const std::string block(4096, 'x');
        // Flushing after each block brings a full disk to light at once instead of leaving it in
        // the stdio buffer. The 16 MiB disk takes at most 4096 blocks of 4096 bytes, so the loop
        // ends soon.
        while (std::fwrite(block.data(), 1, block.size(), filler) == block.size() && std::fflush(filler) == 0) {
        }
        std::fclose(filler);
    }
    // Removing a file that does not exist is no error, so this may be called when fill() never
    // ran.
    void unfill() { std::filesystem::remove(at_ / "filler"); }

    // Makes one file read-only, as a read-only file system would, until `writable`.
    void makeReadOnly(const std::filesystem::path& file) {
        // Binding the file onto itself gives it a mount of its own, whose flags can change without
        // touching the rest of the disk. Linux ignores the read-only flag on the first bind, hence
        // the remount. The path is recorded between the two calls, so the bind is undone even if
        // the remount fails.
        ASSERT_EQ(::mount(file.c_str(), file.c_str(), nullptr, MS_BIND, nullptr), 0);
        readOnly_.push_back(file);
        ASSERT_EQ(::mount(nullptr, file.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr), 0);
    }
    void writable() {
        for (const auto& file : readOnly_) ::umount2(file.c_str(), MNT_DETACH);
        // Emptying the list keeps the destructor from unmounting these files again.
        readOnly_.clear();
    }

private:
    std::filesystem::path at_;
    bool mounted_ = false;
    std::vector<std::filesystem::path> readOnly_;
};

// Another program holding a store in exclusive locking mode, inside a write, until it is released.
class LockHolder {
public:
    explicit LockHolder(const std::filesystem::path& file) : db_(file, storage::Synchronous::Full) {
        // Has to come before the transaction. In SQLite's write-ahead mode BEGIN EXCLUSIVE alone
        // still lets others read; exclusive locking mode shuts readers out too.
        db_.exec("PRAGMA locking_mode = EXCLUSIVE");
        db_.exec("BEGIN EXCLUSIVE");
        // Never committed, so closing the connection rolls the table back and leaves the store's
        // content unchanged.
        db_.exec("CREATE TABLE held (x)");
    }

private:
    storage::Database db_;
};

// What keeps a store from being used for a while, and what the player is told.
struct Unavailable {
    const char* name;
    const char* file;
    enum class Cause { Lock, ReadOnly, DiskFull } cause;
    const char* told;
};

void PrintTo(const Unavailable& unavailable, std::ostream* out) { *out << unavailable.name; }

class UnavailableStoreAtStart : public PlayerDataStarts, public ::testing::WithParamInterface<Unavailable> {
protected:
    // Moves the data into a subfolder, so that the small disk is mounted over that and not over
    // the temporary directory itself.
    UnavailableStoreAtStart() { folder = dir / "data"; }
};

TEST_P(UnavailableStoreAtStart, StopsWithTheCauseAndLeavesTheStoresAsTheyAre) {
    const Unavailable& unavailable = GetParam();
    // Mounted before any store is written, because a mount hides whatever the directory held
    // before.
    SmallDisk disk(folder);
    if (unavailable.cause != Unavailable::Cause::Lock && !disk.mounted())
        GTEST_SKIP() << "needs to mount a small file system";
    playAndKeepGoodCopies();
    const std::filesystem::path file = folder / unavailable.file;
    {
        // Declared outside the switch so that the lock lasts through the failed start, and inside
        // the block so that it is gone before the last start.
        std::optional<LockHolder> lock;
        switch (unavailable.cause) {
            case Unavailable::Cause::Lock: lock.emplace(file); break;
            case Unavailable::Cause::ReadOnly: disk.makeReadOnly(file); break;
            case Unavailable::Cause::DiskFull: disk.fill(); break;
        }
        try {
            // The callback runs only if the stores opened, so reaching it is already a failure.
            start([] { ADD_FAILURE() << "the game started on a store it cannot use"; });
            ADD_FAILURE() << "no error";
        } catch (const storage::StoreUnavailable& e) {
            EXPECT_THAT(e.what(), ::testing::HasSubstr(unavailable.told));
            EXPECT_THAT(e.what(), ::testing::HasSubstr(file.string()));
        }
        // Both calls run whatever the cause was; with nothing read-only and no filler they do
        // nothing.
        disk.writable();
        disk.unfill();
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        EXPECT_THAT(entry.path().filename().string(), ::testing::Not(::testing::HasSubstr("damaged")));
    EXPECT_FALSE(log.contains("restored")) << "nothing was taken for damage";
    // With the cause gone, the same files must serve again with everything the player had.
    start(expectThePlayer);
}

INSTANTIATE_TEST_SUITE_P(
    Causes, UnavailableStoreAtStart,
    ::testing::Values(Unavailable{"PreferencesLocked", "preferences.sqlite", Unavailable::Cause::Lock,
                                  "The preference store cannot be read now: another program holds it locked"},
                      Unavailable{"SongStoreLocked", "database-1.sqlite", Unavailable::Cause::Lock,
                                  "The song store cannot be read now: another program holds it locked"},
                      Unavailable{"PreferencesReadOnly", "preferences.sqlite", Unavailable::Cause::ReadOnly,
                                  "The preference store cannot be written now: it is read-only"},
                      Unavailable{"SongStoreReadOnly", "database-1.sqlite", Unavailable::Cause::ReadOnly,
                                  "The song store cannot be written now: it is read-only"},
                      Unavailable{"DiskFull", "preferences.sqlite", Unavailable::Cause::DiskFull,
                                  "The preference store cannot be read now: the disk is full"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerDataStarts, ASecondGameOnTheFolderIsToldThatKeyfallIsRunning) {
    PlayerData first(dir.path(), settings, log);
    try {
        // The constructor alone must refuse, before startCatalog is called, while `first` still
        // holds the folder.
        PlayerData second(dir.path(), settings, log);
        ADD_FAILURE() << "a second game opened the same data folder";
    } catch (const storage::StorageError& e) {
        EXPECT_THAT(e.what(),
                    ::testing::HasSubstr("Keyfall is already running with the data folder " + dir.path().string()));
    }
}

TEST_F(PlayerDataStarts, ADamagedCredentialFileIsSetAsideAndTheGameStarts) {
    // The file holds the password where no Secret Service is offered, as on CI.
    testing::EnvironmentVariable noBus("DBUS_SESSION_BUS_ADDRESS", std::nullopt);
    // The text breaks off inside the value, without closing quote or brace, so it cannot be parsed
    // as JSON.
    storage::writeWhole(dir / "credentials.json", toBytes("{\"PREF_USER_PASSWORD\": \"hunter2"));
    start([] { EXPECT_EQ(GameStats::getTotalDiamonds(), 15); });
    EXPECT_TRUE(log.contains("credentials.json is damaged; kept it as"));
    // The log may name the damaged file but must not quote its content, which can be the password.
    EXPECT_FALSE(log.contains("hunter2"));
}

}  // namespace
}  // namespace keyfall::app
