#include "services/deployment_settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "tests/support/temp_dir.h"

namespace keyfall::services {
namespace {

TEST(DeploymentSettingsFillRates, AreChancesFromZeroToOneAndFillAlwaysUnlessSet) {
    struct Case {
        const char* json;
        std::optional<double> mobileAds;  // none: the file is refused
        double secondNetwork;
    };
    const Case cases[] = {
        {R"({})", 1, 1},
        {R"({"mobileAdsFillRate": 0, "secondNetworkFillRate": 0.25})", 0, 0.25},
        {R"({"mobileAdsFillRate": 1})", 1, 1},
        {R"({"mobileAdsFillRate": 1.5})", std::nullopt, 0},
        {R"({"secondNetworkFillRate": -0.1})", std::nullopt, 0},
        {R"({"mobileAdsFillRate": "0.5"})", std::nullopt, 0},
    };
    keyfall::testing::TempDir dir;
    DeploymentSettings defaults;
    defaults.contentBaseUrl = "file:///content/";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        std::ofstream(dir / "settings.json") << c.json;
        if (!c.mobileAds) {
            EXPECT_THROW(DeploymentSettings::read(dir / "settings.json", defaults), SettingsError);
            continue;
        }
        DeploymentSettings settings = DeploymentSettings::read(dir / "settings.json", defaults);
        EXPECT_EQ(settings.mobileAdsFillRate, *c.mobileAds);
        EXPECT_EQ(settings.secondNetworkFillRate, c.secondNetwork);
    }
}

// A settings file that does not parse is told by its line and key, never by its text: the text
// around the error would be the pass phrase.
TEST(DeploymentSettingsParseErrors, NameTheFileLineAndKeyButNeverTheText) {
    struct Case {
        std::string json;
        std::string where;
    };
    const std::string head = "{\n  \"contentBaseUrl\": \"https://cdn.example/\",\n";
    const Case cases[] = {
        {head + "  \"archivePassPhrase\": \"k3y5ecr7\"\n  \"archiveSaltHex\": \"00112233445566778899aabbcc\"\n}",
         "line 4, column 18, in \"archivePassPhrase\": a syntax error"},
        {head + "  \"archivePassPhrase\": \"k3y5\necr7\"\n}", "line 3, column 29, in \"archivePassPhrase\": a syntax error"},
        {head + "  \"archivePassPhrase\": \"k3y5ecr7", "line 3, column 33, in \"archivePassPhrase\": the text ends too early"},
        {head + "  \"archivePassPhrase\": \"k3y5ecr7\",\n  \"mobileAdsFillRate\": 1e400\n}",
         "line 4, column 28, in \"mobileAdsFillRate\": a number too large to hold"},
        // The pass phrase typed where a key belongs is no key to name.
        {head + "  \"k3y5ecr7\"\n}", "line 4, column 1: a syntax error"},
    };
    keyfall::testing::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        std::ofstream(dir / "settings.json") << c.json;
        try {
            DeploymentSettings::read(dir / "settings.json", {});
            ADD_FAILURE() << "read";
        } catch (const SettingsError& e) {
            const std::string message = e.what();
            EXPECT_EQ(message, "settings " + (dir / "settings.json").string() + ": not JSON: " + c.where);
            EXPECT_THAT(message, ::testing::Not(::testing::HasSubstr("k3y5")));
        }
    }
}

}  // namespace
}  // namespace keyfall::services
