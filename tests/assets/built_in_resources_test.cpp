/*
 * Reads resources by relative name from an asset folder on disk and checks that names which are
 * missing, empty, absolute or climb out of the folder raise an error. The fixture puts a real file
 * just outside the folder, so a name that escaped would find something to read. Existing and
 * missing names get a yes or no from contains, while malformed ones make it throw just as read
 * does.
 */
#include "platform/assets/built_in_resources.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "platform/assets/asset_error.h"
#include "tests/support/temp_dir.h"

namespace keyfall::assets {
namespace {

using ::testing::HasSubstr;

const std::string timeline = R"({"name": "FirstSnow", "clip": "FirstSnow.ogg"})";

// Creates the parent folders first, because opening a stream does not. The temporary stream closes
// at the end of the statement, so the content is on disk before a test reads it.
void writeFile(const std::filesystem::path& path, const std::string& content) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

// An asset folder with a file beside it that no resource name may reach.
class BuiltInResourcesTest : public ::testing::Test {
protected:
    BuiltInResourcesTest() {
        writeFile(root_ / "assets/AudioClips/FirstSnow.timeline.json", timeline);
        writeFile(root_ / "assets/Empty.txt", "");
        writeFile(root_ / "secret.txt", "outside the asset folder");
    }

    // Must be declared before resources_, whose initialiser uses its path. Both are built before
    // the constructor body writes the files, so resources_ is created while the asset folder does
    // not exist yet.
    testing::TempDir root_;
    BuiltInResources resources_{root_ / "assets"};
};

TEST_F(BuiltInResourcesTest, ReadsAResourceByItsRelativeName) {
    EXPECT_TRUE(resources_.contains("AudioClips/FirstSnow.timeline.json"));
    EXPECT_EQ(toString(resources_.read("AudioClips/FirstSnow.timeline.json")), timeline);
    EXPECT_EQ(toString(resources_.read("AudioClips/../AudioClips/FirstSnow.timeline.json")), timeline)
        << "a name that climbs but stays inside is fine";
    EXPECT_EQ(resources_.read("Empty.txt"), Bytes());
}

TEST_F(BuiltInResourcesTest, MissingResourceIsAnErrorNamingIt) {
    // The second name is a folder that does exist; it still counts as missing, because a resource
    // has to be a file.
    for (const char* name : {"AudioClips/Missing.timeline.json", "AudioClips"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(resources_.contains(name));
        try {
            resources_.read(name);
            ADD_FAILURE() << "read a missing resource";
        } catch (const AssetError& error) {
            EXPECT_THAT(error.what(), HasSubstr(std::string("no resource \"") + name + "\""));
            EXPECT_THAT(error.what(), HasSubstr((root_ / "assets").string()));
        }
    }
}

struct BadNameCase {
    const char* label;
    // A function rather than a string, because absolute names depend on the temporary folder,
    // known only at run time.
    std::string (*name)(const std::filesystem::path& root);
    const char* message;
};

void PrintTo(const BadNameCase& badCase, std::ostream* out) { *out << badCase.label; }

// In the second case the first \"..\" returns to the top of the folder and the next one leaves it.
// The absolute name inside the folder points to an existing resource and is refused all the same.
const BadNameCase badNameCases[] = {
    {"Parent", [](const auto&) { return std::string("../secret.txt"); }, "leaves the folder"},
    {"ClimbsPastTheTop", [](const auto&) { return std::string("AudioClips/../../secret.txt"); }, "leaves the folder"},
    {"AbsoluteInsideTheFolder",
     [](const auto& root) { return (root / "assets/AudioClips/FirstSnow.timeline.json").string(); }, "is absolute"},
    {"AbsoluteElsewhere", [](const auto& root) { return (root / "secret.txt").string(); }, "is absolute"},
    {"Empty", [](const auto&) { return std::string(); }, "empty resource name"},
};

class BadResourceName : public BuiltInResourcesTest, public ::testing::WithParamInterface<BadNameCase> {};

TEST_P(BadResourceName, IsRejectedNotRead) {
    std::string name = GetParam().name(root_.path());
    // Runs once for contains and once for read, so a bad name may not be answered with a plain
    // false.
    for (bool reading : {false, true}) {
        try {
            if (reading) {
                resources_.read(name);
            } else {
                resources_.contains(name);
            }
            ADD_FAILURE() << (reading ? "read " : "looked up ") << name;
        } catch (const AssetError& error) {
            EXPECT_THAT(error.what(), HasSubstr(GetParam().message));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, BadResourceName, ::testing::ValuesIn(badNameCases),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace keyfall::assets
