/*
 * Writes settings texts to a temporary file, reads them with DeploymentSettings::read and checks
 * either the values or the SettingsError. The first two tests run tables of accepted and refused
 * values through SettingsText. The last reads broken JSON directly, because there the exact
 * wording of the error matters.
 */
#include "services/deployment_settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "tests/support/temp_dir.h"

namespace keyfall::services {
namespace {

// Reads a settings text from a file of its own, over defaults that point at a local content set.
class SettingsText {
public:
    // The stream closes at the end of its statement, so the text is on disk before the read. The
    // file is overwritten and the defaults are made anew on every call, so one row can't affect
    // the next.
    DeploymentSettings read(const std::string& json) {
        std::ofstream(dir_ / "settings.json") << json;
        DeploymentSettings defaults;
        defaults.contentBaseUrl = "file:///content/";
        return DeploymentSettings::read(dir_ / "settings.json", defaults);
    }

private:
    keyfall::testing::TempDir dir_;
};

TEST(DeploymentSettingsFillRates, AreChancesFromZeroToOneAndUnsetFillOnlyTheRewardedVideos) {
    struct Case {
        const char* json;
        std::optional<double> mobileAds;  // none: the file is refused
        double secondNetwork;
        double rewardedVideo;
    };
    // Both ends of the range are accepted, 0 and 1. A number in quotes is refused and not
    // converted, even when its value would fit.
    const Case cases[] = {
        {R"({})", 0, 0, 1},
        {R"({"mobileAdsFillRate": 0.5, "secondNetworkFillRate": 0.25, "rewardedVideoFillRate": 0})", 0.5, 0.25, 0},
        {R"({"mobileAdsFillRate": 1})", 1, 0, 1},
        {R"({"mobileAdsFillRate": 1.5})", std::nullopt, 0, 0},
        {R"({"secondNetworkFillRate": -0.1})", std::nullopt, 0, 0},
        {R"({"rewardedVideoFillRate": 2})", std::nullopt, 0, 0},
        {R"({"mobileAdsFillRate": "0.5"})", std::nullopt, 0, 0},
    };
    SettingsText text;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // A refused row has no settings to compare, so its other two figures are only fillers.
        if (!c.mobileAds) {
            EXPECT_THROW(text.read(c.json), SettingsError);
            continue;
        }
        DeploymentSettings settings = text.read(c.json);
        EXPECT_EQ(settings.mobileAdsFillRate, *c.mobileAds);
        EXPECT_EQ(settings.secondNetworkFillRate, c.secondNetwork);
        EXPECT_EQ(settings.rewardedVideoFillRate, c.rewardedVideo);
    }
}

TEST(DeploymentSettingsBattle, TakesTheBackendBotAndPasswordAndRefusesAnUnsafeDatabaseOrAMalformedBotId) {
    struct Case {
        const char* json;
        bool accepted;
    };
    // The refused rows break one rule apiece: an http address, no slash at the end, five digits in
    // place of six, a character that isn't a digit, and an id given as a number and not a string.
    const Case cases[] = {
        {R"({"battleDatabaseUrl": "https://battle.example/db/", "botUserId": "104729"})", true},
        {R"({"battleDatabaseUrl": "http://battle.example/db/"})", false},
        {R"({"battleDatabaseUrl": "https://battle.example/db"})", false},
        {R"({"botUserId": "10472"})", false},
        {R"({"botUserId": "10472x"})", false},
        {R"({"botUserId": 104729})", false},
    };
    SettingsText text;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        if (!c.accepted) {
            EXPECT_THROW(text.read(c.json), SettingsError);
            continue;
        }
        DeploymentSettings settings = text.read(c.json);
        // A single row is accepted, so its values can be written out here.
        EXPECT_EQ(settings.battleDatabaseUrl, "https://battle.example/db/");
        EXPECT_EQ(settings.botUserId, "104729");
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
    // Columns count from 1 and mark where parsing stopped. In the first row the missing comma is
    // noticed at the end of the next string, "archiveSaltHex": two spaces and 16 characters make
    // column 18. The key named is still the one before, since the new string hasn't become a key.
    // In the second row column 29 is the raw line break inside the string, and in the third column
    // 33 is one past the last character.
    const Case cases[] = {
        {head + "  \"archivePassPhrase\": \"k3y5ecr7\"\n  \"archiveSaltHex\": \"00112233445566778899aabbcc\"\n}",
         "line 4, column 18, in \"archivePassPhrase\": a syntax error"},
        {head + "  \"archivePassPhrase\": \"k3y5\necr7\"\n}",
         "line 3, column 29, in \"archivePassPhrase\": a syntax error"},
        {head + "  \"archivePassPhrase\": \"k3y5ecr7",
         "line 3, column 33, in \"archivePassPhrase\": the text ends too early"},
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
            // Reached only if the broken text was accepted without an exception.
            ADD_FAILURE() << "read";
        } catch (const SettingsError& e) {
            const std::string message = e.what();
            EXPECT_EQ(message, "settings " + (dir / "settings.json").string() + ": not JSON: " + c.where);
            // Looks for just the first four characters of the pass phrase, since the second row
            // breaks it after them and a leaked piece must be caught too.
            EXPECT_THAT(message, ::testing::Not(::testing::HasSubstr("k3y5")));
        }
    }
}

}  // namespace
}  // namespace keyfall::services
