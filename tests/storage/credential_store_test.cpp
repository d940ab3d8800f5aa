#include "platform/storage/file_credential_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <string>

#include "platform/storage/files.h"
#include "platform/storage/preference_store.h"
#include "platform/storage/storage_error.h"
#include "tests/support/temp_dir.h"

namespace keyfall::storage {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using keyfall::testing::TempDir;

mode_t modeOf(const std::filesystem::path& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) return 0;
    return info.st_mode & 07777;
}

bool fileHolds(const std::filesystem::path& path, std::string_view text) {
    if (!storage::exists(path)) return false;
    std::string content = toString(readWhole(path));
    return content.find(text) != std::string::npos;
}

class FileCredentialStoreTest : public ::testing::Test {
protected:
    TempDir dir_;
    std::filesystem::path path_ = dir_ / "credentials";
};

TEST_F(FileCredentialStoreTest, ValuesRoundTripAndSurviveReopen) {
    {
        FileCredentialStore store(path_);
        EXPECT_EQ(store.get("PREF_USER_PASSWORD"), std::nullopt);
        store.set("PREF_USER_PASSWORD", "first");
        store.set("PREF_USER_PASSWORD", "s3cr\"et\n");
        store.set("other", "kept");
        store.set("erased", "x");
        store.erase("erased");
        store.erase("never there");
        EXPECT_EQ(store.get("PREF_USER_PASSWORD"), "s3cr\"et\n");
    }
    FileCredentialStore store(path_);
    EXPECT_EQ(store.get("PREF_USER_PASSWORD"), "s3cr\"et\n");
    EXPECT_EQ(store.get("other"), "kept");
    EXPECT_EQ(store.get("erased"), std::nullopt);
}

TEST_F(FileCredentialStoreTest, FileIsReadableByTheOwnerOnly) {
    mode_t saved = umask(0);
    FileCredentialStore store(path_);
    store.set("PREF_USER_PASSWORD", "secret");
    umask(saved);
    EXPECT_EQ(modeOf(path_), 0600u);
}

TEST_F(FileCredentialStoreTest, WidenedPermissionsAreRestrictedAgainOnOpen) {
    FileCredentialStore(path_).set("PREF_USER_PASSWORD", "secret");
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                                            std::filesystem::perms::others_read);
    FileCredentialStore reopened(path_);
    EXPECT_EQ(modeOf(path_), 0600u);
    EXPECT_EQ(reopened.get("PREF_USER_PASSWORD"), "secret");
}

TEST_F(FileCredentialStoreTest, DamagedFileIsAnErrorThatQuotesNothingOfIt) {
    for (std::string content : {"{\"PREF_USER_PASSWORD\": \"hunter2", "[\"hunter2\"]", "{\"PREF_USER_PASSWORD\": 12}"}) {
        writeWhole(path_, toBytes(content));
        try {
            FileCredentialStore store(path_);
            ADD_FAILURE() << content << " was accepted";
        } catch (const StorageError& e) {
            EXPECT_THAT(e.what(), HasSubstr(path_.string()));
            EXPECT_THAT(e.what(), Not(HasSubstr("hunter2")));
        }
    }
}

TEST_F(FileCredentialStoreTest, NothingOfItGoesToThePreferenceStore) {
    std::filesystem::path preferences = dir_ / "preferences.db";
    PreferenceStore store(preferences);
    store.setString("PREF_USER_NAME", "player");
    FileCredentialStore credentials(path_);
    credentials.set("PREF_USER_PASSWORD", "hunter2-unique-secret");

    EXPECT_TRUE(fileHolds(path_, "hunter2-unique-secret"));
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::filesystem::path file = preferences;
        file += suffix;
        EXPECT_FALSE(fileHolds(file, "hunter2-unique-secret")) << file;
        EXPECT_FALSE(fileHolds(file, "PREF_USER_PASSWORD")) << file;
    }
    EXPECT_TRUE(fileHolds(std::filesystem::path(preferences) += "-wal", "PREF_USER_NAME"));
}

}  // namespace
}  // namespace keyfall::storage
