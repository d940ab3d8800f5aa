#include "platform/storage/data_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/storage/files.h"
#include "platform/storage/storage_error.h"
#include "tests/support/temp_dir.h"

namespace keyfall::storage {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;
using keyfall::testing::TempDir;

// Sets an environment variable while it lives.
class EnvironmentVariable {
public:
    EnvironmentVariable(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) saved_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~EnvironmentVariable() {
        if (saved_) {
            setenv(name_, saved_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    const char* name_;
    std::optional<std::string> saved_;
};

TEST(DataFolder, OverrideIsCreatedWhenMissing) {
    TempDir dir;
    std::filesystem::path wanted = dir / "a" / "b";
    EXPECT_EQ(resolveDataFolder(wanted), wanted);
    EXPECT_TRUE(std::filesystem::is_directory(wanted));
}

TEST(DataFolder, OverrideThatCannotBeAFolderIsAnErrorNamingIt) {
    TempDir dir;
    writeWhole(dir / "plain", toBytes("x"));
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
    EnvironmentVariable dataHome("XDG_DATA_HOME", dir.path().string());
    std::filesystem::path folder = resolveDataFolder(std::nullopt);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_THAT(folder.string(), StartsWith(dir.path().string() + "/"));
    EXPECT_EQ(folder.filename(), "Keyfall");
}

}  // namespace
}  // namespace keyfall::storage
