/*
 * Checks writeWhole, readWhole and exists against a real temporary folder. Most of the weight is
 * on writeWhole: a write must replace the whole content, leave no extra file behind, set the right
 * permissions, and on failure keep the folder as it was. The parameterised tests take a small case
 * struct whose name becomes the test's suffix. Two guard classes change process-wide settings, the
 * file size limit and the umask, and put them back in their destructors, so where a guard is
 * declared decides which calls it affects.
 */
#include "platform/storage/files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <functional>
#include <set>
#include <string>

#include "platform/storage/storage_error.h"
#include "tests/support/temp_dir.h"

namespace keyfall::storage {
namespace {

using keyfall::testing::TempDir;
using ::testing::HasSubstr;

// Lists the names directly inside the folder, without going into subfolders. A directory iterator
// promises no order, so the names go into a set that can be compared as a whole. A missing folder
// makes the iterator throw.
std::set<std::string> entriesOf(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename());
    return names;
}

// Byte i is (i * 31 + 7) mod 256: 7, 38, 69 and so on up to 255 at index 8, then 30 at index 9. As
// 31 is odd, 256 neighbouring bytes are all different, so a lost or shifted byte shows in a
// comparison.
Bytes pattern(std::size_t size) {
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 31 + 7);
    return bytes;
}

// Two contents written one after the other to the same path. PrintTo makes gtest show the name in
// its messages instead of dumping the struct's raw bytes.
struct Replacement {
    const char* name;
    Bytes first;
    Bytes second;
    friend void PrintTo(const Replacement& c, std::ostream* out) { *out << c.name; }
};

class WriteWholeReplaces : public ::testing::TestWithParam<Replacement> {};

// The second write meets an existing file. Comparing the folder's full listing with just "song"
// catches a temporary file under whatever name it was given.
TEST_P(WriteWholeReplaces, TheWholeContentAndLeavesNoTemporaryFile) {
    TempDir dir;
    writeWhole(dir / "song", GetParam().first);
    writeWhole(dir / "song", GetParam().second);
    EXPECT_EQ(readWhole(dir / "song"), GetParam().second);
    EXPECT_EQ(entriesOf(dir.path()), std::set<std::string>{"song"});
}

// Going from 5000 bytes to 5 would leave an old tail if the file were overwritten without being
// cut. The 307200 byte content is there to need more than one chunk, and the empty one must still
// clear the old text.
INSTANTIATE_TEST_SUITE_P(Contents, WriteWholeReplaces,
                         ::testing::Values(Replacement{"LongerByShorter", pattern(5000), toBytes("short")},
                                           Replacement{"ShortByManyChunks", toBytes("short"), pattern(300 * 1024)},
                                           Replacement{"SomethingByNothing", toBytes("old"), Bytes{}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Lets files grow only to `bytes` while it lives: the nearest thing to a full disk that works as root.
class FileSizeLimit {
public:
    // The signal is ignored before the limit is lowered, because a write past the limit raises
    // SIGXFSZ, which by default ends the process. When it is ignored, the write fails with EFBIG
    // instead. Just the soft limit changes: the hard limit stays as saved, so the destructor may
    // raise the soft one again without privileges.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        oldHandler_ = signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    // Undoes the constructor's steps. The limit goes back first, so SIGXFSZ is still ignored as
    // long as the low limit holds.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit saved_{};
    sighandler_t oldHandler_;
};

// One way for writeWhole to fail. The prepare function runs before any limit is set, so its own
// writes are not affected, and diskFills asks for the limit during the tested write.
struct FailingWrite {
    const char* name;
    // Prepares the folder and returns the path to write to.
    std::function<std::filesystem::path(const TempDir&)> prepare;
    bool diskFills = false;
    friend void PrintTo(const FailingWrite& c, std::ostream* out) { *out << c.name; }
};

class WriteWholeFailure : public ::testing::TestWithParam<FailingWrite> {};

// The listing and the old content are recorded after prepare and compared after the failure. The
// content check applies to a target that is a regular file, which among these cases is
// DiskFillsMidway.
TEST_P(WriteWholeFailure, NamesThePathAndLeavesTheFolderAsItWas) {
    TempDir dir;
    std::filesystem::path target = GetParam().prepare(dir);
    std::set<std::string> before = entriesOf(dir.path());
    // A path below a plain file counts as not found here rather than as an error, so ParentIsAFile
    // gets an empty old content.
    Bytes oldContent = std::filesystem::is_regular_file(target) ? readWhole(target) : Bytes{};

    try {
        // Living inside the try block, the limit is lifted during unwinding, before the handler
        // runs. The checks and gtest's own output are therefore not limited.
        std::optional<FileSizeLimit> limit;
        // The write of 262144 bytes can get no further than 4096, so it fails after part of the
        // content is already on disk.
        if (GetParam().diskFills) limit.emplace(4096);
        writeWhole(target, pattern(256 * 1024));
        FAIL() << "the write succeeded";
    } catch (const StorageError& e) {
        EXPECT_THAT(e.what(), HasSubstr(target.string()));
    }

    EXPECT_EQ(entriesOf(dir.path()), before);
    if (std::filesystem::is_regular_file(target)) {
        EXPECT_EQ(readWhole(target), oldContent);
    }
}

INSTANTIATE_TEST_SUITE_P(Causes, WriteWholeFailure,
                         ::testing::Values(FailingWrite{"ParentIsAFile",
                                                        [](const TempDir& dir) {
                                                            writeWhole(dir / "plain", toBytes("x"));
                                                            return dir / "plain" / "song";
                                                        }},
                                           FailingWrite{"TargetIsAFolder",
                                                        [](const TempDir& dir) {
                                                            std::filesystem::create_directory(dir / "song");
                                                            // Something inside keeps the folder from being
                                                            // empty, so a plain remove or a rename over it
                                                            // cannot make room for the file.
                                                            writeWhole(dir / "song" / "inside", toBytes("x"));
                                                            return dir / "song";
                                                        }},
                                           FailingWrite{"DiskFillsMidway",
                                                        [](const TempDir& dir) {
                                                            writeWhole(dir / "song",
                                                                       toBytes("the player's old archive"));
                                                            return dir / "song";
                                                        },
                                                        true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Sets the process umask while it lives.
class Umask {
public:
    // umask() sets the new mask and returns the previous one, so a single call both saves and
    // changes it.
    explicit Umask(mode_t mask) : saved_(umask(mask)) {}
    ~Umask() { umask(saved_); }

private:
    mode_t saved_;
};

// An empty asked means that the caller leaves the choice to writeWhole. The umask and expected
// values are octal mode bits.
struct ModeCase {
    const char* name;
    std::optional<std::filesystem::perms> asked;
    mode_t umask;
    mode_t expected;
    friend void PrintTo(const ModeCase& c, std::ostream* out) { *out << c.name; }
};

class WriteWholeMode : public ::testing::TestWithParam<ModeCase> {};

// Widening the old file to 0777 first shows that the new file's mode comes from the second write
// and is not taken over from the file it replaces. The mask is set after the folder is created, so
// it does not touch the folder's own mode.
TEST_P(WriteWholeMode, IsExactlyTheAskedPermissionsElseTheUsualOnes) {
    TempDir dir;
    Umask mask(GetParam().umask);
    writeWhole(dir / "file", toBytes("old"));
    std::filesystem::permissions(dir / "file", std::filesystem::perms::all);

    writeWhole(dir / "file", toBytes("new"), GetParam().asked);

    struct stat info {};
    ASSERT_EQ(stat((dir / "file").c_str(), &info), 0);
    // The mask 07777 drops the file type bits but keeps set-uid, set-gid and sticky, so a stray
    // special bit would fail the test too.
    EXPECT_EQ(info.st_mode & 07777, GetParam().expected);
}

// An asked mode must win over the umask: 0640 under 077 would shrink to 0600 if it were just
// passed to open(). With nothing asked, the usual 0666 less 022 gives 0644.
INSTANTIATE_TEST_SUITE_P(
    Modes, WriteWholeMode,
    ::testing::Values(ModeCase{"OwnerOnlyWithOpenUmask",
                               std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, 0, 0600},
                      ModeCase{"AskedModeWiderThanTheUmask",
                               std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                   std::filesystem::perms::group_read,
                               077, 0640},
                      ModeCase{"UsualModeLessTheUmask", std::nullopt, 022, 0644}),
    [](const auto& info) { return std::string(info.param.name); });

// The reasons are the system's texts for ENOENT and EISDIR. On Linux a folder can be opened for
// reading and fails at the first read, so the reason has to be reported from that step as well.
TEST(ReadWhole, FailureNamesThePathAndTheReason) {
    TempDir dir;
    std::filesystem::create_directory(dir / "folder");
    struct Case {
        std::filesystem::path path;
        const char* reason;
    };
    for (const Case& c : {Case{dir / "missing", "No such file or directory"}, Case{dir / "folder", "Is a directory"}}) {
        try {
            readWhole(c.path);
            // Records the failure without leaving the test, so the other path is still tried.
            ADD_FAILURE() << c.path << " was read";
        } catch (const StorageError& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.path.string()));
            EXPECT_THAT(e.what(), HasSubstr(c.reason));
        }
    }
}

// The calls are qualified because a std::filesystem::path argument would otherwise also bring in
// std::filesystem::exists and make them ambiguous.
TEST(Exists, TellsFilesAndFoldersFromNothing) {
    TempDir dir;
    writeWhole(dir / "file", toBytes("x"));
    EXPECT_TRUE(storage::exists(dir / "file"));
    EXPECT_TRUE(storage::exists(dir.path()));
    EXPECT_FALSE(storage::exists(dir / "missing"));
    // Looking below a plain file fails with ENOTDIR, not ENOENT, and this must also count as
    // absent.
    EXPECT_FALSE(storage::exists(dir / "file" / "below"));
}

}  // namespace
}  // namespace keyfall::storage
