#include <gtest/gtest.h>

#include "songsheet/sheet_parser.h"
#include "tests/tools/sheet_measures.h"
#include "tools/catalog_contents.h"
#include "tools/content_sources.h"

namespace keyfall::tools {
namespace {

// The written sheets of content/: each must read, belong to a catalog content and play well.
class ContentSheetsTest : public ::testing::Test {
protected:
    ContentSources sources_{KEYFALL_CONTENT_SOURCE_DIR};
};

TEST_F(ContentSheetsTest, EveryWrittenSongIsACatalogContentOfTheRightLength) {
    const std::vector<CatalogContent> contents = catalogContents();
    for (const std::string& name : sources_.writtenSongs()) {
        const auto content =
            std::find_if(contents.begin(), contents.end(), [&](const auto& c) { return c.contentName == name; });
        ASSERT_NE(content, contents.end()) << name << " is not in the catalog";
        const songsheet::Sheet sheet = songsheet::parseSheet(sources_.songSheet(name), name);
        EXPECT_GE(sheet.duration(), content->builtIn ? 60 : 40) << name;
        EXPECT_LE(sheet.duration(), 90) << name;
        for (const songsheet::Part& part : sheet.parts) EXPECT_GE(part.lines.size(), 2u) << name << " part " << part.id;
        const std::vector<double> steps = testing::stepOnsets(sheet);
        EXPECT_GE(testing::shareOfGapsAtLeast(steps, 0.25), 0.8) << name;
        EXPECT_GE(testing::smallestGap(steps), 0.1) << name;
    }
}

// The built-in songs are the first a player meets: mostly unhurried, and busier towards the end.
TEST_F(ContentSheetsTest, TheBuiltInSongsGrowHarder) {
    for (const char* name : {"FirstSnow", "TimeToGrow", "Summit"}) {
        ASSERT_TRUE(sources_.isWritten(name)) << name;
        const songsheet::Sheet sheet = songsheet::parseSheet(sources_.songSheet(name), name);
        const std::vector<double> steps = testing::stepOnsets(sheet);
        EXPECT_GE(testing::shareOfGapsAtLeast(steps, 0.25), 0.9) << name;
        const auto [early, late] = testing::firstAndLastThirdDensity(steps, sheet.duration());
        EXPECT_GT(late, 1.2 * early) << name;
    }
}

TEST_F(ContentSheetsTest, JinglesReadAndStayShort) {
    EXPECT_EQ(sources_.jingles().size(), 7u);
    for (const std::string& name : sources_.jingles()) {
        const songsheet::Sheet sheet = songsheet::parseSheet(sources_.jingleSheet(name), name);
        EXPECT_LE(sheet.duration(), 4) << name;
    }
}

}  // namespace
}  // namespace keyfall::tools
