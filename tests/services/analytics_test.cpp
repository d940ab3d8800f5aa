/*
 * Checks the analytics log, a file with one JSON object per line, by writing events through the
 * sink or the menu helper and reading them back. The fixture gives the engine a sink with a fixed
 * clock, so times can be compared exactly. Other tests damage the file, look for one that does not
 * exist, or point the sink where it cannot write.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/analytics/json_lines_analytics.h"
#include "platform/engine/engine.h"
#include "services/google_analytics_helper.h"
#include "tests/support/temp_dir.h"

namespace keyfall::services {
namespace {

using analytics::JsonLinesAnalytics;
using analytics::readAnalyticsLog;

std::vector<std::string> names(const analytics::AnalyticsLog& log) {
    std::vector<std::string> found;
    for (const auto& event : log.events) found.push_back(event.name);
    return found;
}

void appendRaw(const std::filesystem::path& file, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // the next read. No newline is added, which is what makes a torn line possible.
    std::ofstream(file, std::ios::binary | std::ios::app) << bytes;
}

class AnalyticsTest : public ::testing::Test {
protected:
    AnalyticsTest() {
        engine.log().setEcho(false);
        engine.services().provide<analytics::Analytics>(sink);
    }

    keyfall::testing::TempDir dir;
    JsonLinesAnalytics sink{dir / "analytics.jsonl", [] { return std::int64_t{1767225600000}; }};
    // Declared after the sink, so it is destroyed first and never outlives the sink it was given.
    engine::Engine engine;
};

TEST_F(AnalyticsTest, TheMenuHelperReportsTheMenuWhenItStartsAndEachScreenAfter) {
    auto& helper = engine.scene().createObject("Menu").addComponent<GoogleAnalyticsHelper>();
    // The helper starts in this frame and reports the menu itself, hence four events from three
    // logScreen calls.
    engine.frame(1.0f / 60);
    helper.logScreen(GoogleAnalyticsHelper::PLAY_SCENE);
    helper.logScreen(GoogleAnalyticsHelper::GAME_OVER_SCENE);
    helper.logScreen(GoogleAnalyticsHelper::MENU_SCENE);

    analytics::AnalyticsLog log = readAnalyticsLog(sink.file());
    EXPECT_EQ(names(log), (std::vector<std::string>{"MenuScene", "PlayScene", "GameOverScene", "MenuScene"}));
    EXPECT_EQ(log.events.at(0).timeMs, 1767225600000);
    EXPECT_EQ(log.skippedLines, 0);
}

TEST_F(AnalyticsTest, TheLogIsReadableByItsOwnerOnlyWhateverTheUmask) {
    // With no umask to remove bits, mode 0600 can only come from the sink. The umask belongs to
    // the whole process, so it is put back before any check can leave the test.
    const mode_t saved = ::umask(0);
    sink.logEvent("MenuScene", {});
    ::umask(saved);
    struct stat info {};
    ASSERT_EQ(::stat(sink.file().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
}

TEST_F(AnalyticsTest, EachEventIsOneJsonLineWithItsParameters) {
    // The quote and the newline both need escaping; a raw newline would split the event over two
    // lines.
    sink.logEvent("PlayScene", {{"song", "Für \"Elise\"\n"}});
    std::ifstream in(sink.file());
    std::string line;
    std::vector<std::string> lines;
    while (std::getline(in, line)) lines.push_back(line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], R"({"event":"PlayScene","parameters":{"song":"Für \"Elise\"\n"},"timeMs":1767225600000})");
    EXPECT_EQ(readAnalyticsLog(sink.file()).events.at(0).parameters.at("song"), "Für \"Elise\"\n");
}

TEST_F(AnalyticsTest, ALineTornByACrashCostsOnlyItself) {
    sink.logEvent("MenuScene");
    appendRaw(sink.file(), R"({"event":"PlaySc)");  // the write a crash cut short
    analytics::AnalyticsLog torn = readAnalyticsLog(sink.file());
    EXPECT_EQ(names(torn), (std::vector<std::string>{"MenuScene"}));
    EXPECT_EQ(torn.skippedLines, 1);

    // The torn text has no line end, so the sink must start a new line first, or this event would
    // be lost with it.
    sink.logEvent("GameOverScene");
    analytics::AnalyticsLog after = readAnalyticsLog(sink.file());
    EXPECT_EQ(names(after), (std::vector<std::string>{"MenuScene", "GameOverScene"}));
    EXPECT_EQ(after.skippedLines, 1);
}

TEST_F(AnalyticsTest, AMissingFileHoldsNothing) {
    analytics::AnalyticsLog log = readAnalyticsLog(dir / "never-written.jsonl");
    EXPECT_TRUE(log.events.empty());
    EXPECT_EQ(log.skippedLines, 0);
}

TEST_F(AnalyticsTest, AnUnwritableLogIsAnErrorLineNotAStop) {
    // The parent folder is missing, so the file cannot be created whatever rights the test runs
    // with.
    JsonLinesAnalytics nowhere(dir / "no-such-folder" / "analytics.jsonl");
    EXPECT_THROW(nowhere.logEvent("MenuScene"), analytics::AnalyticsError);

    // A separate engine, because the fixture's already has the working sink. Here the same failure
    // must end as an error line while the frame completes.
    engine::Engine other;
    other.log().setEcho(false);
    other.services().provide<analytics::Analytics>(nowhere);
    other.scene().createObject("Menu").addComponent<GoogleAnalyticsHelper>();
    other.frame(1.0f / 60);
    ASSERT_FALSE(other.log().lines().empty());
    EXPECT_EQ(other.log().lines().back().level, engine::Log::Level::Error);
    EXPECT_TRUE(other.log().contains("no-such-folder"));
}

}  // namespace
}  // namespace keyfall::services
