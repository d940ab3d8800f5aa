#include "platform/storage/file_credential_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "platform/storage/credential_storage.h"
#include "platform/storage/files.h"
#include "platform/storage/preference_store.h"
#include "platform/storage/secret_service_credential_store.h"
#include "platform/storage/storage_error.h"
#include "tests/support/environment_variable.h"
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

// Opens the desktop's credential storage for a data folder and keeps the lines it told.
class CredentialStorage : public ::testing::Test {
protected:
    std::unique_ptr<CredentialStore> open() {
        return openCredentialStore(dir_.path(), {[this](const std::string& line) { infos_.push_back(line); },
                                                 [this](const std::string& line) { errors_.push_back(line); }});
    }

    TempDir dir_;
    std::filesystem::path file_ = dir_ / "credentials.json";
    std::vector<std::string> infos_;
    std::vector<std::string> errors_;
};

class WithoutSecretService : public CredentialStorage,
                             public ::testing::WithParamInterface<std::optional<std::string>> {};

TEST_P(WithoutSecretService, TheOwnerOnlyFileKeepsThePasswordAndOneLineSaysSo) {
    keyfall::testing::EnvironmentVariable bus("DBUS_SESSION_BUS_ADDRESS", GetParam());
    open()->set("PREF_USER_PASSWORD", "hunter2");

    EXPECT_TRUE(fileHolds(file_, "hunter2"));
    EXPECT_EQ(modeOf(file_), 0600u);
    ASSERT_EQ(infos_.size(), 1u);
    EXPECT_THAT(infos_[0], HasSubstr("owner-only file " + file_.string()));
    EXPECT_TRUE(errors_.empty());
    EXPECT_EQ(open()->get("PREF_USER_PASSWORD"), "hunter2");
}

INSTANTIATE_TEST_SUITE_P(Buses, WithoutSecretService,
                         ::testing::Values(std::nullopt, std::optional<std::string>("unix:path=/nonexistent/bus")),
                         [](const auto& info) { return info.param ? "BusThatLeadsNowhere" : "NoSessionBus"; });

// A session bus of the test's own, on which nothing offers a Secret Service, as on CI; no address
// when dbus-daemon is not installed.
class PrivateSessionBus {
public:
    PrivateSessionBus() {
        FILE* out = popen("dbus-daemon --session --fork --print-address=1 --print-pid=1 2>/dev/null", "r");
        if (out == nullptr) return;
        char line[512];
        if (std::fgets(line, sizeof line, out)) address_ = std::string(line, std::strcspn(line, "\n"));
        if (std::fgets(line, sizeof line, out)) pid_ = std::atoi(line);
        pclose(out);
    }
    ~PrivateSessionBus() {
        if (pid_ > 0) kill(pid_, SIGTERM);
    }
    PrivateSessionBus(const PrivateSessionBus&) = delete;
    PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

    const std::string& address() const { return address_; }

private:
    std::string address_;
    pid_t pid_ = 0;
};

TEST_F(CredentialStorage, ABusWithoutASecretServiceFallsBackToTheFile) {
    PrivateSessionBus bus;
    if (bus.address().empty()) GTEST_SKIP() << "dbus-daemon is not installed";
    keyfall::testing::EnvironmentVariable address("DBUS_SESSION_BUS_ADDRESS", bus.address());
    open()->set("PREF_USER_PASSWORD", "hunter2");
    EXPECT_TRUE(fileHolds(file_, "hunter2"));
    ASSERT_EQ(infos_.size(), 1u);
    EXPECT_THAT(infos_[0], HasSubstr("offers no Secret Service"));
}

TEST_F(CredentialStorage, ADamagedFileIsSetAsideWithALineAndAnEmptyOneStarted) {
    keyfall::testing::EnvironmentVariable noBus("DBUS_SESSION_BUS_ADDRESS", std::nullopt);
    writeWhole(file_, toBytes("{\"PREF_USER_PASSWORD\": \"hunter2"));

    std::unique_ptr<CredentialStore> store = open();
    EXPECT_EQ(store->get("PREF_USER_PASSWORD"), std::nullopt);
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_THAT(errors_[0], HasSubstr(file_.string() + " is damaged; kept it as "));
    EXPECT_THAT(errors_[0], Not(HasSubstr("hunter2")));
    std::filesystem::path aside = errors_[0].substr(errors_[0].find("kept it as ") + 11);
    aside = aside.string().substr(0, aside.string().find(' '));
    EXPECT_TRUE(fileHolds(aside, "hunter2")) << "the damaged file is kept for whoever wants to look";

    store->set("PREF_USER_PASSWORD", "new");
    errors_.clear();
    EXPECT_EQ(open()->get("PREF_USER_PASSWORD"), "new");
    EXPECT_TRUE(errors_.empty());
}

// Runs only where the session bus offers a Secret Service (a desktop session, not CI).
TEST_F(CredentialStorage, TheSecretServiceKeepsThePasswordOutOfTheFolder) {
    std::string whyNot;
    if (!SecretServiceCredentialStore::connect(dir_.path(), whyNot)) GTEST_SKIP() << whyNot;
    std::unique_ptr<CredentialStore> store = open();
    store->set("PREF_USER_PASSWORD", "hunter2-in-the-keyring");
    EXPECT_EQ(open()->get("PREF_USER_PASSWORD"), "hunter2-in-the-keyring");
    EXPECT_TRUE(infos_.empty());
    EXPECT_FALSE(storage::exists(file_));
    store->erase("PREF_USER_PASSWORD");
    EXPECT_EQ(store->get("PREF_USER_PASSWORD"), std::nullopt);
}

}  // namespace
}  // namespace keyfall::storage
