/*
 * Checks where a password is kept and who can read it, from the plain file store up to the choice
 * between a desktop keyring and that file. The first tests use the file store directly, then the
 * fallback store over a fake desktop store that refuses on demand. The rest go through
 * openCredentialStore, with the session bus address pointing nowhere, at a bus without a keyring,
 * or at a private gnome-keyring. Environment changes must be in place before the store is opened.
 * Reopening stands for a new start of the program and shows what was really kept.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/storage/credential_storage.h"
#include "platform/storage/fallback_credential_store.h"
#include "platform/storage/file_credential_store.h"
#include "platform/storage/files.h"
#include "platform/storage/preference_store.h"
#include "platform/storage/storage_error.h"
#include "tests/support/environment_variable.h"
#include "tests/support/temp_dir.h"

namespace keyfall::storage {
namespace {

using keyfall::testing::TempDir;
using ::testing::HasSubstr;
using ::testing::Not;

// Gives the permission bits without the file type, or 0 when the path cannot be read, so a missing
// file fails a comparison with 0600.
mode_t modeOf(const std::filesystem::path& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) return 0;
    return info.st_mode & 07777;
}

bool fileHolds(const std::filesystem::path& path, std::string_view text) {
    // A missing file holds nothing, so callers may ask about files that might not have been
    // created. A negative answer alone therefore does not prove that the file was there.
    if (!storage::exists(path)) return false;
    std::string content = toString(readWhole(path));
    return content.find(text) != std::string::npos;
}

class FileCredentialStoreTest : public ::testing::Test {
protected:
    TempDir dir_;
    // Only the path is prepared, not a store, so a test can put something else there first. It is
    // built from dir_, which must be declared before it.
    std::filesystem::path path_ = dir_ / "credentials";
};

TEST_F(FileCredentialStoreTest, ValuesRoundTripAndSurviveReopen) {
    {
        // The block ends this store before the next one opens, so the values below can only come
        // from the file.
        FileCredentialStore store(path_);
        EXPECT_EQ(store.get("PREF_USER_PASSWORD"), std::nullopt);
        store.set("PREF_USER_PASSWORD", "first");
        // Replaces an earlier value, and its quote and newline must be escaped to survive in JSON.
        store.set("PREF_USER_PASSWORD", "s3cr\"et\n");
        store.set("other", "kept");
        store.set("erased", "x");
        store.erase("erased");
        // Erasing a key that was never set is not an error.
        store.erase("never there");
        EXPECT_EQ(store.get("PREF_USER_PASSWORD"), "s3cr\"et\n");
    }
    FileCredentialStore store(path_);
    EXPECT_EQ(store.get("PREF_USER_PASSWORD"), "s3cr\"et\n");
    EXPECT_EQ(store.get("other"), "kept");
    EXPECT_EQ(store.get("erased"), std::nullopt);
}

TEST_F(FileCredentialStoreTest, FileIsReadableByTheOwnerOnly) {
    // Without a umask, a file created with a wider mode would keep it and fail the check.
    mode_t saved = umask(0);
    FileCredentialStore store(path_);
    store.set("PREF_USER_PASSWORD", "secret");
    umask(saved);
    EXPECT_EQ(modeOf(path_), 0600u);
}

TEST_F(FileCredentialStoreTest, WidenedPermissionsAreRestrictedAgainOnOpen) {
    FileCredentialStore(path_).set("PREF_USER_PASSWORD", "secret");
    // Sets the mode to 0744, so the group and others can read the file.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                                            std::filesystem::perms::others_read);
    FileCredentialStore reopened(path_);
    // Checked before anything is stored, so it is the opening itself that narrows the mode.
    EXPECT_EQ(modeOf(path_), 0600u);
    EXPECT_EQ(reopened.get("PREF_USER_PASSWORD"), "secret");
}

// What may stand at the credential file's name instead of a file of ours: neither is followed, read
// or changed, and the store reads it as damaged, so that it is set aside.
struct NotAFileCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    // Puts the obstacle at the credential path; elsewhere is a readable file of someone else's for
    // a link to lead to. It is a plain function pointer, so the lambdas given for it cannot
    // capture anything.
    void (*make)(const std::filesystem::path& at, const std::filesystem::path& elsewhere);
};

class CredentialFileNotAFile : public FileCredentialStoreTest, public ::testing::WithParamInterface<NotAFileCase> {};

TEST_P(CredentialFileNotAFile, IsDamagedAndWhatItLeadsToIsLeftAlone) {
    const std::filesystem::path elsewhere = dir_ / "someone-elses";
    // Valid content on purpose: a store that followed the link would read it without complaint and
    // fail the test.
    writeWhole(elsewhere, toBytes("{\"PREF_USER_PASSWORD\": \"theirs\"}"));
    // Differs from the 0600 the store enforces, so a permission change made through the link would
    // show at the end.
    std::filesystem::permissions(elsewhere, static_cast<std::filesystem::perms>(0644));
    GetParam().make(path_, elsewhere);
    // An ordinary open of a fifo for reading waits until someone writes, so the store has to
    // recognise it without blocking, or this line would hang.
    EXPECT_THROW(FileCredentialStore store(path_), CredentialFileDamaged);
    EXPECT_EQ(modeOf(elsewhere), 0644u);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, CredentialFileNotAFile,
    ::testing::Values(
        NotAFileCase{"SymbolicLink",
                     [](const std::filesystem::path& at, const std::filesystem::path& elsewhere) {
                         std::filesystem::create_symlink(elsewhere, at);
                     }},
        NotAFileCase{"Fifo", [](const std::filesystem::path& at,
                                const std::filesystem::path&) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }},
        NotAFileCase{"Folder", [](const std::filesystem::path& at,
                                  const std::filesystem::path&) { std::filesystem::create_directory(at); }}),
    [](const ::testing::TestParamInfo<NotAFileCase>& info) { return info.param.name; });

TEST_F(FileCredentialStoreTest, DamagedFileIsAnErrorThatQuotesNothingOfIt) {
    // Three kinds of damage: JSON cut short, a list where an object belongs, and a number where a
    // string belongs.
    for (std::string content :
         {"{\"PREF_USER_PASSWORD\": \"hunter2", "[\"hunter2\"]", "{\"PREF_USER_PASSWORD\": 12}"}) {
        writeWhole(path_, toBytes(content));
        // Caught by hand because the message matters too: it must name the file but give away none
        // of its content.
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
    // SQLite keeps recent writes in the -wal file and its index in -shm, so the main file alone
    // would not settle the question.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::filesystem::path file = preferences;
        file += suffix;
        EXPECT_FALSE(fileHolds(file, "hunter2-unique-secret")) << file;
        EXPECT_FALSE(fileHolds(file, "PREF_USER_PASSWORD")) << file;
    }
    // Proves that the search works: the preference is found as plain text in the -wal file, so a
    // leaked password would have been found as well. The store must still be open here, since
    // closing a database normally removes that file.
    EXPECT_TRUE(fileHolds(std::filesystem::path(preferences) += "-wal", "PREF_USER_NAME"));
}

// A desktop store held in memory that refuses to store while `refusing` is set.
class RefusingStore : public CredentialStore {
public:
    std::optional<std::string> get(std::string_view key) const override {
        auto found = values.find(std::string(key));
        if (found == values.end()) return std::nullopt;
        return found->second;
    }
    void set(std::string_view key, std::string_view value) override {
        // Refuses before touching the map, so an older value stays behind, as it would in a locked
        // keyring.
        if (refusing) throw StorageError("cannot store " + std::string(key) + " in the Secret Service: it is locked");
        values[std::string(key)] = value;
    }
    void erase(std::string_view key) override { values.erase(std::string(key)); }

    bool refusing = false;
    std::map<std::string, std::string> values;
};

TEST_F(FileCredentialStoreTest, WhatTheDesktopStoreRefusedIsReadFromTheFileUntilItTakesANewerValue) {
    auto desktop = std::make_unique<RefusingStore>();
    // Taken before the move. Moving the pointer leaves the object where it is, so the reference
    // holds as long as the fallback store lives.
    RefusingStore& service = *desktop;
    // An outdated value that must not come back once a newer one has gone to the file.
    service.values["PREF_USER_PASSWORD"] = "old";
    std::vector<std::string> errors;
    FallbackCredentialStore store(std::move(desktop), std::make_unique<FileCredentialStore>(path_), path_.string(),
                                  [&errors](const std::string& line) { errors.push_back(line); });

    service.refusing = true;
    store.set("PREF_USER_PASSWORD", "refused");
    // The desktop store still answers "old", so this passes only if the file's value takes
    // precedence.
    EXPECT_EQ(store.get("PREF_USER_PASSWORD"), "refused");
    // A separate store on the same path shows what is in the file itself.
    EXPECT_EQ(FileCredentialStore(path_).get("PREF_USER_PASSWORD"), "refused");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("it is locked; kept it in the owner-only file " + path_.string()));

    service.refusing = false;
    store.set("PREF_USER_PASSWORD", "taken");
    EXPECT_EQ(service.values["PREF_USER_PASSWORD"], "taken");
    // The file's copy has to go once the desktop store takes a value, or it would hide that newer
    // value from then on.
    EXPECT_EQ(FileCredentialStore(path_).get("PREF_USER_PASSWORD"), std::nullopt);
    EXPECT_EQ(store.get("PREF_USER_PASSWORD"), "taken");

    service.refusing = true;
    store.set("PREF_USER_PASSWORD", "refused again");
    // Now the desktop store holds "taken" and the file "refused again". The erase must remove
    // both, since either one left behind would be returned by the next get.
    store.erase("PREF_USER_PASSWORD");
    EXPECT_EQ(store.get("PREF_USER_PASSWORD"), std::nullopt);
    // One line for each refused store; the accepted one and the erase add none.
    EXPECT_EQ(errors.size(), 2u);
}

// Opens the desktop's credential storage for a data folder and keeps the lines it told.
class CredentialStorage : public ::testing::Test {
protected:
    // Each call acts as a new start of the program on the same folder. The callbacks write into
    // this fixture, so a store must not outlive it.
    std::unique_ptr<CredentialStore> open() {
        return openCredentialStore(dir_.path(), {[this](const std::string& line) { infos_.push_back(line); },
                                                 [this](const std::string& line) { errors_.push_back(line); }});
    }

    TempDir dir_;
    std::filesystem::path file_ = dir_ / "credentials.json";
    // Expected outcomes, such as using the file because there is no keyring, are told here;
    // failures and damage go to errors_.
    std::vector<std::string> infos_;
    std::vector<std::string> errors_;
};

// The parameter is the session bus address, with nullopt meaning that the variable is not set at
// all.
class WithoutSecretService : public CredentialStorage,
                             public ::testing::WithParamInterface<std::optional<std::string>> {};

TEST_P(WithoutSecretService, TheOwnerOnlyFileKeepsThePasswordAndOneLineSaysSo) {
    keyfall::testing::EnvironmentVariable bus("DBUS_SESSION_BUS_ADDRESS", GetParam());
    // The store is a temporary that ends with this statement, so the get at the end of the test
    // reads what reached the disk.
    open()->set("PREF_USER_PASSWORD", "hunter2");

    EXPECT_TRUE(fileHolds(file_, "hunter2"));
    EXPECT_EQ(modeOf(file_), 0600u);
    ASSERT_EQ(infos_.size(), 1u);
    EXPECT_THAT(infos_[0], HasSubstr("owner-only file " + file_.string()));
    EXPECT_TRUE(errors_.empty());
    EXPECT_EQ(open()->get("PREF_USER_PASSWORD"), "hunter2");
}

// Starts that find the password already in the file, and its later changes, say nothing.
TEST_P(WithoutSecretService, TheFileIsAnnouncedOnceWhenThePasswordIsFirstStored) {
    keyfall::testing::EnvironmentVariable bus("DBUS_SESSION_BUS_ADDRESS", GetParam());
    std::unique_ptr<CredentialStore> first = open();
    // Opening alone says nothing; the line comes with the first password stored.
    EXPECT_TRUE(infos_.empty());
    first->set("PREF_USER_PASSWORD", "hunter2");
    first->set("PREF_USER_PASSWORD", "hunter3");
    // Closes the first store, so the second one starts from the file.
    first.reset();
    EXPECT_EQ(infos_.size(), 1u);

    std::unique_ptr<CredentialStore> second = open();
    EXPECT_EQ(second->get("PREF_USER_PASSWORD"), "hunter3");
    second->set("PREF_USER_PASSWORD", "hunter4");
    // Still the single line from the first store, after another start and two more changes.
    EXPECT_EQ(infos_.size(), 1u);
    EXPECT_TRUE(errors_.empty());
}

INSTANTIATE_TEST_SUITE_P(Buses, WithoutSecretService,
                         ::testing::Values(std::nullopt, std::optional<std::string>("unix:path=/nonexistent/bus")),
                         [](const auto& info) { return info.param ? "BusThatLeadsNowhere" : "NoSessionBus"; });

// What of the programs is not installed, as a reason to skip; empty when all are.
std::string missingPrograms(std::initializer_list<std::string> programs) {
    std::string missing;
    for (const std::string& program : programs) {
        bool found = false;
        // An unset PATH is treated as an empty one, so every program then counts as missing.
        std::string_view dirs = std::getenv("PATH") ? std::getenv("PATH") : "";
        // Walks the folders of PATH. For "/usr/bin:/bin", 13 characters long, the first colon is
        // at 8, which gives "/usr/bin" and moves start to 9; the second search finds no colon and
        // is cut to 13, which gives "/bin"; start becomes 14 and the loop ends.
        for (std::size_t start = 0; !found && start <= dirs.size();) {
            std::size_t colon = std::min(dirs.find(':', start), dirs.size());
            std::string dir(dirs.substr(start, colon - start));
            // An empty entry is skipped, since joining it would look for the program in the root
            // folder.
            found = !dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0;
            start = colon + 1;
        }
        if (!found) missing += (missing.empty() ? "" : " and ") + program;
    }
    return missing.empty() ? "" : missing + " not installed; scripts/setup installs what these tests need";
}

// A session bus of the test's own in a folder of its own, as on CI: nothing on it starts by
// activation, so only what the test starts there offers a Secret Service.
class PrivateSessionBus {
public:
    explicit PrivateSessionBus(const std::filesystem::path& folder) {
        std::filesystem::create_directories(folder);
        const std::filesystem::path config = folder / "bus.conf";
        // The socket is made inside the folder, and the configuration names no service folders, so
        // the bus has nothing it could start by itself.
        writeWhole(config, toBytes("<busconfig><type>session</type><listen>unix:dir=" + folder.string() +
                                   "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
                                   "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                                   "<allow own=\"*\"/></policy></busconfig>"));
        // With --fork the command returns once the daemon runs in the background, so pclose does
        // not wait for the bus to end. The address is read as the first line and the process id as
        // the second.
        const std::string command =
            "dbus-daemon --config-file=" + config.string() + " --fork --print-address=1 --print-pid=1 2>/dev/null";
        FILE* out = popen(command.c_str(), "r");
        // On failure the address stays empty, which a test can check before relying on the bus.
        if (out == nullptr) return;
        char line[512];
        if (std::fgets(line, sizeof line, out)) address_ = std::string(line, std::strcspn(line, "\n"));
        if (std::fgets(line, sizeof line, out)) pid_ = std::atoi(line);
        pclose(out);
    }
    ~PrivateSessionBus() { stop(); }
    PrivateSessionBus(const PrivateSessionBus&) = delete;
    PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

    // Ends the bus, and with it whatever serves on it.
    void stop() {
        // The check matters because kill with 0 would signal the test's own process group.
        // Clearing the id makes a second call, such as the destructor's, do nothing. The forked
        // daemon is not a child of this process, so it cannot be waited for.
        if (pid_ > 0) kill(pid_, SIGTERM);
        pid_ = 0;
    }
    const std::string& address() const { return address_; }

private:
    std::string address_;
    pid_t pid_ = 0;
};

TEST_F(CredentialStorage, ABusWithoutASecretServiceFallsBackToTheFile) {
    if (std::string missing = missingPrograms({"dbus-daemon"}); !missing.empty()) GTEST_SKIP() << missing;
    TempDir busFolder;
    PrivateSessionBus bus(busFolder.path());
    // Without an address the test would only repeat the case of a bus that leads nowhere.
    ASSERT_FALSE(bus.address().empty());
    keyfall::testing::EnvironmentVariable address("DBUS_SESSION_BUS_ADDRESS", bus.address());
    open()->set("PREF_USER_PASSWORD", "hunter2");
    EXPECT_TRUE(fileHolds(file_, "hunter2"));
    ASSERT_EQ(infos_.size(), 1u);
    EXPECT_THAT(infos_[0], HasSubstr("offers no Secret Service"));
}

// Whether the bus at the address has a Secret Service on it.
bool offersSecrets(const std::string& bus) {
    // Asks the bus itself whether the name has an owner, which does not start a service. A failed
    // command leaves the reply without "boolean true" and so counts as no.
    const std::string command = "dbus-send --bus=" + bus +
                                " --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus"
                                " org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null";
    FILE* out = popen(command.c_str(), "r");
    if (out == nullptr) return false;
    std::string reply;
    char chunk[256];
    while (std::fgets(chunk, sizeof chunk, out)) reply += chunk;
    pclose(out);
    return reply.find("boolean true") != std::string::npos;
}

// gnome-keyring serving the Secret Service on a bus, from its start until the object ends. With
// `unlock`, it opens (or first makes) the login keyring with a password given on its input.
class KeyringDaemon {
public:
    KeyringDaemon(const std::string& bus, const std::filesystem::path& run, bool unlock) {
        std::filesystem::create_directories(run);
        std::filesystem::permissions(run, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace);
        std::vector<std::string> environment{"DBUS_SESSION_BUS_ADDRESS=" + bus, "XDG_RUNTIME_DIR=" + run.string()};
        // Copies the test's environment except for the two variables set above; a second entry of
        // the same name would leave it open which one the daemon sees.
        for (char** variable = environ; *variable; ++variable) {
            std::string_view name(*variable);
            if (!name.starts_with("DBUS_SESSION_BUS_ADDRESS=") && !name.starts_with("XDG_RUNTIME_DIR=")) {
                environment.emplace_back(*variable);
            }
        }
        std::vector<char*> envp;
        // The pointers lead into the strings, so the list must be complete before this and stay
        // unchanged until the spawn. Adding to it later could move the strings.
        for (std::string& variable : environment) envp.push_back(variable.data());
        envp.push_back(nullptr);
        std::vector<std::string> args{"gnome-keyring-daemon", "--foreground", "--components=secrets"};
        if (unlock) args.emplace_back("--unlock");
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);

        int input[2];
        if (pipe(input) != 0) {
            ADD_FAILURE() << "cannot make a pipe for gnome-keyring-daemon";
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, input[0], 0);
        // The child must not keep the writing end, or it would never see the end of its own input.
        posix_spawn_file_actions_addclose(&actions, input[1]);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        int spawned = posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        close(input[0]);
        // The daemon reads the password from its input until the end, so closing the pipe below is
        // what completes it.
        if (unlock) {
            const std::string password = keyringPassword();
            EXPECT_EQ(write(input[1], password.data(), password.size()), static_cast<ssize_t>(password.size()));
        }
        close(input[1]);
        // posix_spawnp returns the error instead of setting errno. The id is not to be relied on
        // after a failure, so it is cleared to keep stop from signalling some other process.
        if (spawned != 0) {
            pid_ = 0;
            ADD_FAILURE() << "cannot start gnome-keyring-daemon";
            return;
        }
        // Waits for the name to appear on the bus, with at most 500 pauses of 20 ms, or 10 seconds
        // of sleep. Opening a store earlier could miss the service.
        for (int wait = 0; wait < 500 && !offersSecrets(bus); ++wait) usleep(20000);
        EXPECT_TRUE(offersSecrets(bus)) << "gnome-keyring-daemon did not come up on the bus";
    }
    ~KeyringDaemon() { stop(); }
    KeyringDaemon(const KeyringDaemon&) = delete;
    KeyringDaemon& operator=(const KeyringDaemon&) = delete;

    void stop() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        // Waiting until the process has ended means that the service is really gone when stop
        // returns, so a following daemon or store does not meet the old one.
        waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }

private:
    // A fresh password for the test's keyring, so that none is written down.
    static std::string keyringPassword() {
        std::random_device random;
        return std::to_string(random()) + std::to_string(random());
    }

    pid_t pid_ = 0;
};

// How the daemon finds its keyring: opened with a password, made earlier but not opened, or never
// made, so that there is no default one.
enum class Keyring { unlocked, locked, none };

// A Secret Service of the test's own: gnome-keyring on a private bus, which the session bus address
// names while it lives. HOME and the XDG folders point into a folder of its own, so the real keyring
// is never touched and nothing of it lands in the data folder. A locked keyring is one that an earlier
// daemon made and a new one opens without its password. libsecret keeps the first service it reaches
// for the rest of the process, so each test with one needs a process of its own, as ctest gives it.
class PrivateSecretService {
public:
    explicit PrivateSecretService(Keyring keyring) {
        // This daemon is a temporary: it makes the keyring and has ended by the next statement.
        // The second one has another run folder but the same HOME and data folder, so it finds the
        // keyring there, still locked.
        if (keyring == Keyring::locked) KeyringDaemon(bus_.address(), folder_ / "first-run", true);
        daemon_ = std::make_unique<KeyringDaemon>(bus_.address(), folder_ / "run", keyring == Keyring::unlocked);
    }

    // Ends the service as a keyring daemon would that dies or is stopped.
    void stop() { daemon_->stop(); }

private:
    // The order of the members matters. The folder comes first because the others use it, the
    // variables are set before the bus starts, and the bus must exist before its address is
    // published. Destruction runs backwards, so the daemon ends before its bus, and the folder
    // goes last.
    TempDir folder_;
    keyfall::testing::EnvironmentVariable home_{"HOME", folder_.path().string()};
    keyfall::testing::EnvironmentVariable data_{"XDG_DATA_HOME", (folder_ / "data").string()};
    keyfall::testing::EnvironmentVariable config_{"XDG_CONFIG_HOME", (folder_ / "config").string()};
    PrivateSessionBus bus_{folder_ / "bus"};
    keyfall::testing::EnvironmentVariable address_{"DBUS_SESSION_BUS_ADDRESS", bus_.address()};
    std::unique_ptr<KeyringDaemon> daemon_;
};

// Every file under the folder that holds the text.
std::vector<std::filesystem::path> filesHolding(const std::filesystem::path& folder, std::string_view text) {
    std::vector<std::filesystem::path> holding;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        // Sockets and other special files are passed over, as they cannot be read like a file.
        if (entry.is_regular_file() && fileHolds(entry.path(), text)) holding.push_back(entry.path());
    }
    return holding;
}

class WithSecretService : public CredentialStorage {
protected:
    // Skipping here keeps the test body from running, so no daemon is started where the programs
    // are missing.
    void SetUp() override {
        if (std::string missing = missingPrograms({"dbus-daemon", "dbus-send", "gnome-keyring-daemon"});
            !missing.empty()) {
            GTEST_SKIP() << missing;
        }
    }
};

TEST_F(WithSecretService, TheKeyringKeepsThePasswordOutOfTheFolder) {
    PrivateSecretService service(Keyring::unlocked);
    std::unique_ptr<CredentialStore> store = open();
    store->set("PREF_USER_PASSWORD", "hunter2-in-the-keyring");
    // A newly opened store finds the value, so it was kept by the service and not just in the
    // first store's memory.
    EXPECT_EQ(open()->get("PREF_USER_PASSWORD"), "hunter2-in-the-keyring");
    EXPECT_TRUE(infos_.empty());
    EXPECT_TRUE(errors_.empty());
    // Looks through the whole folder for just the start of the password, so a partial copy in any
    // file would count too.
    EXPECT_THAT(filesHolding(dir_.path(), "hunter2"), ::testing::IsEmpty());
    store->erase("PREF_USER_PASSWORD");
    EXPECT_EQ(open()->get("PREF_USER_PASSWORD"), std::nullopt);
}

TEST_F(WithSecretService, KeyringsOfOtherDataFoldersKeepApart) {
    PrivateSecretService service(Keyring::unlocked);
    TempDir otherFolder;
    auto quiet = [](const std::string&) {};
    open()->set("PREF_USER_PASSWORD", "this folder's");
    // The same key in the same keyring, stored later. If entries were not told apart by data
    // folder, the next line would read "the other's".
    openCredentialStore(otherFolder.path(), {quiet, quiet})->set("PREF_USER_PASSWORD", "the other's");
    EXPECT_EQ(open()->get("PREF_USER_PASSWORD"), "this folder's");
}

struct UnwritableKeyring {
    const char* name;
    Keyring keyring;
    // Text that must appear in the line explaining why the file is used.
    const char* reason;
};

// GoogleTest calls this to describe a parameter; without it a failure would show the raw bytes of
// the struct.
void PrintTo(const UnwritableKeyring& keyring, std::ostream* out) { *out << keyring.name; }

class WithAnUnwritableKeyring : public WithSecretService, public ::testing::WithParamInterface<UnwritableKeyring> {};

TEST_P(WithAnUnwritableKeyring, TheFileKeepsThePasswordAndOneLineSaysWhy) {
    PrivateSecretService service(GetParam().keyring);
    open()->set("PREF_USER_PASSWORD", "hunter2");

    EXPECT_TRUE(fileHolds(file_, "hunter2"));
    // A keyring that cannot be written from the start is reported as information, not as an error.
    ASSERT_EQ(infos_.size(), 1u);
    EXPECT_THAT(infos_[0], HasSubstr("owner-only file " + file_.string()));
    EXPECT_THAT(infos_[0], HasSubstr(GetParam().reason));
    EXPECT_TRUE(errors_.empty());
    EXPECT_EQ(open()->get("PREF_USER_PASSWORD"), "hunter2");
}

INSTANTIATE_TEST_SUITE_P(Keyrings, WithAnUnwritableKeyring,
                         ::testing::Values(UnwritableKeyring{"Locked", Keyring::locked,
                                                             "the default keyring of the Secret Service is locked"},
                                           UnwritableKeyring{"Missing", Keyring::none,
                                                             "the Secret Service has no default keyring"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(WithSecretService, AStoreTheKeyringRefusesLaterIsKeptInTheFileWithALine) {
    PrivateSecretService service(Keyring::unlocked);
    std::unique_ptr<CredentialStore> store = open();
    store->set("PREF_USER_PASSWORD", "old");
    // The keyring was chosen and worked when the store was opened, so the refusal comes in the
    // middle of its use and is told as an error.
    service.stop();

    store->set("PREF_USER_PASSWORD", "hunter2-new");
    EXPECT_TRUE(fileHolds(file_, "hunter2-new"));
    // The service no longer answers, so the value must come from the file.
    EXPECT_EQ(store->get("PREF_USER_PASSWORD"), "hunter2-new");
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_THAT(errors_[0], HasSubstr("cannot store PREF_USER_PASSWORD in the Secret Service"));
    EXPECT_THAT(errors_[0], HasSubstr("kept it in the owner-only file " + file_.string()));
    EXPECT_THAT(errors_[0], Not(HasSubstr("hunter2")));
}

TEST_F(CredentialStorage, ADamagedFileIsSetAsideWithALineAndAnEmptyOneStarted) {
    // Without a bus the file is the only place left, so opening has to deal with the damage.
    keyfall::testing::EnvironmentVariable noBus("DBUS_SESSION_BUS_ADDRESS", std::nullopt);
    writeWhole(file_, toBytes("{\"PREF_USER_PASSWORD\": \"hunter2"));

    std::unique_ptr<CredentialStore> store = open();
    EXPECT_EQ(store->get("PREF_USER_PASSWORD"), std::nullopt);
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_THAT(errors_[0], HasSubstr(file_.string() + " is damaged; kept it as "));
    EXPECT_THAT(errors_[0], Not(HasSubstr("hunter2")));
    // Takes the new name out of the message: "kept it as " is 11 characters long, and the name
    // runs from there to the next space. This relies on the temporary folder's path having no
    // space in it.
    std::filesystem::path aside = errors_[0].substr(errors_[0].find("kept it as ") + 11);
    aside = aside.string().substr(0, aside.string().find(' '));
    EXPECT_TRUE(fileHolds(aside, "hunter2")) << "the damaged file is kept for whoever wants to look";

    store->set("PREF_USER_PASSWORD", "new");
    // Cleared so that the last check shows that the replacement file opens without a new
    // complaint.
    errors_.clear();
    EXPECT_EQ(open()->get("PREF_USER_PASSWORD"), "new");
    EXPECT_TRUE(errors_.empty());
}

}  // namespace
}  // namespace keyfall::storage
