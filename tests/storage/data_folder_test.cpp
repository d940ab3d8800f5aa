/*
 * Checks how the data folder is chosen and how its lock keeps a second game out. The folder comes
 * from an override or from the user's XDG data folder and is created when missing. The lock must
 * be refused while another process holds it, fall away when that process is killed, and clear
 * half-written files when taken.
 */
#include "platform/storage/data_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/storage/files.h"
#include "platform/storage/storage_error.h"
#include "tests/support/environment_variable.h"
#include "tests/support/temp_dir.h"

namespace keyfall::storage {
namespace {

using keyfall::testing::EnvironmentVariable;
using keyfall::testing::TempDir;
using ::testing::HasSubstr;
using ::testing::StartsWith;

TEST(DataFolder, OverrideIsCreatedWhenMissing) {
    TempDir dir;
    std::filesystem::path wanted = dir / "a" / "b";
    EXPECT_EQ(resolveDataFolder(wanted), wanted);
    EXPECT_TRUE(std::filesystem::is_directory(wanted));
}

TEST(DataFolder, OverrideThatCannotBeAFolderIsAnErrorNamingIt) {
    TempDir dir;
    writeWhole(dir / "plain", toBytes("x"));
    // The first path is itself a file; the second has a file as its parent, so it cannot be
    // created.
    for (const std::filesystem::path& wanted : {dir / "plain", dir / "plain" / "below"}) {
        try {
            resolveDataFolder(wanted);
            ADD_FAILURE() << wanted << " was accepted";
        } catch (const StorageError& e) {
            EXPECT_THAT(e.what(), HasSubstr(wanted.string()));
        }
    }
}

TEST(DataFolder, WithoutOverrideIsThePlatformFolderOfTheUser) {
    TempDir dir;
    // Keeps the test away from the user's real data folder.
    EnvironmentVariable dataHome("XDG_DATA_HOME", dir.path().string());
    std::filesystem::path folder = resolveDataFolder(std::nullopt);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    // The slash keeps a neighbour out: "/tmp/ab" starts with "/tmp/a" but not with "/tmp/a/".
    EXPECT_THAT(folder.string(), StartsWith(dir.path().string() + "/"));
    EXPECT_EQ(folder.filename(), "Keyfall");
}

TEST(DataFolderLock, ASecondGameIsToldAndAKilledOneLeavesNoLockBehind) {
    TempDir dir;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
        DataFolderLock held(dir.path());
        char taken = 1;
        // Written only once the lock is held, so the parent's blocking read below cannot run ahead
        // of it.
        if (write(ready[1], &taken, 1) != 1) _exit(1);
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
    // SIGKILL runs no destructor, so the lock has to vanish with the process.
    kill(game, SIGKILL);
    // The lock is sure to be gone only after the child has ended.
    waitpid(game, nullptr, 0);
    close(ready[0]);
    close(ready[1]);
    EXPECT_NO_THROW(DataFolderLock again(dir.path()));
}

TEST(DataFolderLock, RemovesWhatKilledWritesLeftAndNothingElse) {
    TempDir dir;
    const char* leftovers[] = {"database-1.sqlite.tmp-8812398", "preferences.sqlite.good.tmp-partial",
                               "preferences.sqlite.good.tmp-partial-journal", "17.tmp-4471"};
    const char* kept[] = {"17", "database-1.sqlite", "17_trailer", "notes.txt"};
    for (const char* name : leftovers) writeWhole(dir / name, toBytes("half"));
    for (const char* name : kept) writeWhole(dir / name, toBytes("whole"));
    std::filesystem::create_directory(dir / "sub");
    // Matches the leftovers by name but lies in a subfolder, which the cleanup must not enter.
    writeWhole(dir / "sub" / "x.tmp-1", toBytes("not ours to judge"));

    DataFolderLock lock(dir.path());
    for (const char* name : leftovers) EXPECT_FALSE(storage::exists(dir / name)) << name;
    for (const char* name : kept) EXPECT_TRUE(storage::exists(dir / name)) << name;
    EXPECT_TRUE(storage::exists(dir / "sub" / "x.tmp-1"));
}

}  // namespace
}  // namespace keyfall::storage
