/*
 * Checks where the game's data folder ends up, who may read what is put there, and how a second
 * game is kept out of it, using real temporary folders and processes. The folder tests call
 * resolveDataFolder with an optional override and a function that asks the platform, then compare
 * the returned path and the mode bits on disk. The lock tests construct DataFolderLock, whose
 * constructor both takes the folder and clears out half-written files. The umask and the working
 * folder belong to the whole process, so a test that changes one of them puts it back.
 */
#include "platform/storage/data_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdl/system/user_data_folder.h"
#include "platform/storage/files.h"
#include "platform/storage/sqlite.h"
#include "platform/storage/sqlite_changes.h"
#include "platform/storage/storage_error.h"
#include "tests/support/environment_variable.h"
#include "tests/support/temp_dir.h"

namespace keyfall::storage {
namespace {

using keyfall::testing::EnvironmentVariable;
using keyfall::testing::TempDir;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// The desktop's per-user folder, as the game hands it to storage.
std::filesystem::path desktopFolder() { return sdl::userDataFolder("Keyfall", "Keyfall"); }

TEST(DataFolder, OverrideIsCreatedWhenMissing) {
    TempDir dir;
    std::filesystem::path wanted = dir / "a" / "b";
    EXPECT_EQ(resolveDataFolder(wanted, desktopFolder), wanted);
    EXPECT_TRUE(std::filesystem::is_directory(wanted));
}

// Keeps the permission bits together with set-user-ID, set-group-ID and sticky, and drops the file
// type. A path that stat cannot read gives 0, which equals none of the modes expected here, so a
// missing file fails its comparison.
mode_t modeOf(const std::filesystem::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return 0;
    return info.st_mode & 07777;
}

// Sets the process's umask for one test and puts it back.
class Umask {
public:
    // umask() sets the new mask and returns the old one, so this one call both changes and saves
    // it.
    explicit Umask(mode_t mask) : saved_(::umask(mask)) {}
    ~Umask() { ::umask(saved_); }
    Umask(const Umask&) = delete;
    Umask& operator=(const Umask&) = delete;

private:
    mode_t saved_;
};

// Under umask 022 a plain directory creation gives 0777 & ~022 = 0755. Finding 0700 on both a and
// b therefore shows that the mode was narrowed on purpose, for the folder in between as well as
// for the last one.
TEST(DataFolder, WhatTheGameCreatesOfAGivenFolderIsTheOwnersOnly) {
    TempDir dir;
    const Umask usual(022);
    std::filesystem::create_directory(dir / "kept");
    std::filesystem::permissions(dir / "kept", static_cast<std::filesystem::perms>(0755));
    // The empty last part gives the path a trailing slash. Path comparison counts that part, so
    // the override has to come back exactly as given, and the slash must not upset the creation of
    // b.
    EXPECT_EQ(resolveDataFolder(dir / "kept" / "a" / "b" / "", desktopFolder), dir / "kept" / "a" / "b" / "");
    EXPECT_EQ(modeOf(dir / "kept"), 0755u) << "a folder that was there keeps its permissions";
    EXPECT_EQ(modeOf(dir / "kept" / "a"), 0700u);
    EXPECT_EQ(modeOf(dir / "kept" / "a" / "b"), 0700u);
}

// Each store the game keeps in its folder, made the way the game makes it, whatever the umask; the
// connection it returns stays open while the files are looked at, as the write-ahead log goes with it.
struct StoreCase {
    const char* name;
    std::vector<std::string> files;
    std::unique_ptr<Database> (*make)(const std::filesystem::path& folder);
};

class NewStore : public ::testing::TestWithParam<StoreCase> {};

TEST_P(NewStore, IsReadableByTheOwnerOnly) {
    TempDir dir;
    // With an empty umask nothing is masked off, so 0600 can only come from the code that creates
    // the files.
    const Umask none(0);
    const std::unique_ptr<Database> open = GetParam().make(dir.path());
    for (const std::string& file : GetParam().files) EXPECT_EQ(modeOf(dir / file), 0600u) << file;
}

// The table is there to force a write, which brings the log and shared-memory files into being
// beside the store. The caller must hold on to the result: closing the last connection makes
// SQLite remove both files.
std::unique_ptr<Database> databaseWithATable(const std::filesystem::path& folder) {
    auto database = std::make_unique<Database>(folder / "store.sqlite", Synchronous::Full);
    database->exec("CREATE TABLE t (x)");
    return database;
}

INSTANTIATE_TEST_SUITE_P(Stores, NewStore,
                         ::testing::Values(StoreCase{"Database",
                                                     {"store.sqlite", "store.sqlite-wal", "store.sqlite-shm"},
                                                     databaseWithATable},
                                           StoreCase{"GoodCopy",
                                                     {"store.sqlite.good"},
                                                     [](const std::filesystem::path& folder) {
                                                         std::unique_ptr<Database> database =
                                                             databaseWithATable(folder);
                                                         backupDatabase(*database, folder / "store.sqlite.good");
                                                         return database;
                                                     }}),
                         [](const ::testing::TestParamInfo<StoreCase>& info) { return info.param.name; });

TEST(DataFolder, ARelativeOverrideIsMadeAbsolute) {
    TempDir dir;
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    // Resolved while the temporary folder is the working folder: "./data/../data/sub" must lose
    // its dots and become data/sub below that folder.
    const std::filesystem::path folder = resolveDataFolder("./data/../data/sub", desktopFolder);
    std::filesystem::current_path(before);
    EXPECT_EQ(folder, dir / "data/sub") << "the paths stored under it must not depend on the working folder";
}

TEST(DataFolder, OverrideThatCannotBeAFolderIsAnErrorNamingIt) {
    TempDir dir;
    writeWhole(dir / "plain", toBytes("x"));
    // The first path is itself a plain file, and the second would need that file to be a folder.
    // Both have to fail with the wanted path in the message.
    for (const std::filesystem::path& wanted : {dir / "plain", dir / "plain" / "below"}) {
        try {
            resolveDataFolder(wanted, desktopFolder);
            ADD_FAILURE() << wanted << " was accepted";
        } catch (const StorageError& e) {
            EXPECT_THAT(e.what(), HasSubstr(wanted.string()));
        }
    }
}

TEST(DataFolder, ThePlatformIsAskedOnlyWithoutAnOverrideAndItsFailureIsAStorageError) {
    TempDir dir;
    int asked = 0;
    auto failing = [&]() -> std::filesystem::path {
        ++asked;
        // Deliberately not a StorageError: the catch below takes only that type, so the test
        // passes only if resolveDataFolder translates the exception and carries its text along.
        throw std::runtime_error("no home");
    };
    EXPECT_EQ(resolveDataFolder(dir / "given", failing), dir / "given");
    EXPECT_EQ(asked, 0) << "the platform's folder may be created by asking";
    try {
        resolveDataFolder(std::nullopt, failing);
        FAIL() << "no folder";
    } catch (const StorageError& e) {
        EXPECT_THAT(e.what(), HasSubstr("no home"));
    }
}

TEST(DataFolder, WithoutOverrideIsThePlatformFolderOfTheUser) {
    TempDir dir;
    EnvironmentVariable dataHome("XDG_DATA_HOME", dir.path().string());
    std::filesystem::path folder = resolveDataFolder(std::nullopt, desktopFolder);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    // The added slash makes sure that the folder lies below the temporary one, and is not a
    // neighbour whose name merely starts the same way.
    EXPECT_THAT(folder.string(), StartsWith(dir.path().string() + "/"));
    EXPECT_EQ(folder.filename(), "Keyfall");
}

// XDG_DATA_HOME values that the base-directory rules say to ignore: the folder goes under HOME.
class IgnoredDataHome : public ::testing::TestWithParam<const char*> {};

TEST_P(IgnoredDataHome, LeavesTheFolderUnderHome) {
    TempDir home;
    TempDir workingFolder;
    const std::filesystem::path before = std::filesystem::current_path();
    // An empty folder of its own to work in: if "relative/data" were followed, it would be created
    // here and the last check would find it.
    std::filesystem::current_path(workingFolder.path());
    EnvironmentVariable homeVariable("HOME", home.path().string());
    EnvironmentVariable dataHome("XDG_DATA_HOME", std::string(GetParam()));
    const std::filesystem::path folder = resolveDataFolder(std::nullopt, desktopFolder);
    std::filesystem::current_path(before);
    EXPECT_EQ(folder, home / ".local/share/Keyfall/Keyfall");
    EXPECT_EQ(modeOf(folder), 0700u);
    EXPECT_TRUE(std::filesystem::is_empty(workingFolder.path()));
}

INSTANTIATE_TEST_SUITE_P(Values, IgnoredDataHome, ::testing::Values("", "relative/data"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             // A test name may not be empty or contain a slash, so the values
                             // themselves cannot serve as names.
                             return std::string(*info.param == '\0' ? "Empty" : "Relative");
                         });

// Uses a second process for the first game, since only a process can be killed without its
// destructors running. The pipe orders the two: the parent tries the lock only after the child has
// written a byte, which it does once it holds the folder.
TEST(DataFolderLock, ASecondGameIsToldAndAKilledOneLeavesNoLockBehind) {
    TempDir dir;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
        DataFolderLock held(dir.path());
        char taken = 1;
        if (write(ready[1], &taken, 1) != 1) _exit(1);
        // Keeps the lock held until the parent's SIGKILL, so DataFolderLock's destructor has no
        // chance to release it.
        pause();
        _exit(0);
    }
    char taken = 0;
    ASSERT_EQ(read(ready[0], &taken, 1), 1);
    try {
        DataFolderLock second(dir.path());
        ADD_FAILURE() << "two games hold " << dir.path();
    } catch (const StorageError& e) {
        EXPECT_THAT(e.what(), HasSubstr("Keyfall is already running with the data folder " + dir.path().string()));
    }
    kill(game, SIGKILL);
    // kill() returns before the process is gone. Waiting for its end makes sure that the kernel
    // has let go of what it held before the lock is tried again.
    waitpid(game, nullptr, 0);
    close(ready[0]);
    close(ready[1]);
    EXPECT_NO_THROW(DataFolderLock again(dir.path()));
}

TEST(DataFolderLock, RemovesWhatKilledWritesLeftAndNothingElse) {
    TempDir dir;
    // Names with ".tmp-" after the name of the real file, whatever follows: digits, a word, or the
    // journal SQLite adds to an unfinished copy.
    const char* leftovers[] = {"database-1.sqlite.tmp-8812398", "preferences.sqlite.good.tmp-partial",
                               "preferences.sqlite.good.tmp-partial-journal", "17.tmp-4471"};
    const char* kept[] = {"17", "database-1.sqlite", "17_trailer", "notes.txt"};
    for (const char* name : leftovers) writeWhole(dir / name, toBytes("half"));
    for (const char* name : kept) writeWhole(dir / name, toBytes("whole"));
    std::filesystem::create_directory(dir / "sub");
    writeWhole(dir / "sub" / "x.tmp-1", toBytes("not ours to judge"));

    // Taking the lock is what does the cleaning. It looks at the folder itself and not below it,
    // so sub/x.tmp-1 stays although its name fits.
    DataFolderLock lock(dir.path());
    for (const char* name : leftovers) EXPECT_FALSE(storage::exists(dir / name)) << name;
    for (const char* name : kept) EXPECT_TRUE(storage::exists(dir / name)) << name;
    EXPECT_TRUE(storage::exists(dir / "sub" / "x.tmp-1"));
}

}  // namespace
}  // namespace keyfall::storage
