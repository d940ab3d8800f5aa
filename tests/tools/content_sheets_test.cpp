#include <gtest/gtest.h>

#include "songsheet/sheet_parser.h"
#include "tests/tools/sheet_measures.h"
#include "tools/content_build/catalog_contents.h"
#include "tools/content_build/content_sources.h"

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
        const songsheet::Sheet sheet = songsheet::parseSheet(sources_.songSheet(name, content->price), name);
        EXPECT_GE(sheet.duration(), content->builtIn ? 60 : 40) << name;
        EXPECT_LE(sheet.duration(), 90) << name;
        for (const songsheet::Part& part : sheet.parts) EXPECT_GE(part.lines.size(), 2u) << name << " part " << part.id;
        const std::vector<double> steps = testing::stepOnsets(sheet);
        EXPECT_GE(testing::smallestGap(steps), 0.2) << name;
        // The tune's most common short note is about one row of the field.
        const double shortNote = testing::shortestCommonGap(steps, 0.1);
        EXPECT_GE(shortNote, 0.2) << name;
        EXPECT_LE(shortNote, 0.3) << name;
    }
}

// The built-in songs are the first a player meets: streams of one row a step with short rests at
// the ends of their phrases, busier towards the end; First Snow the gentlest.
TEST_F(ContentSheetsTest, TheBuiltInSongsStreamAndGrowHarder) {
    double gentlest = 0;
    for (const char* name : {"FirstSnow", "TimeToGrow", "Summit"}) {
        ASSERT_TRUE(sources_.isWritten(name)) << name;
        const songsheet::Sheet sheet =
            songsheet::parseSheet(sources_.songSheet(name, catalog::Price::unlocked()), name);
        const std::vector<double> steps = testing::stepOnsets(sheet);
        const double row = testing::medianGap(steps);
        EXPECT_GE(row, 0.25) << name;
        EXPECT_LE(row, 0.3) << name;
        EXPECT_GE(testing::smallestGap(steps), 0.2) << name;
        // A rest of two rows at the most.
        EXPECT_LE(testing::largestGap(steps), 3 * row + 1e-6) << name;
        const auto [early, late] = testing::firstAndLastThirdDensity(steps, sheet.duration());
        EXPECT_GT(late, 1.2 * early) << name;
        const double density = static_cast<double>(steps.size()) / sheet.duration();
        if (gentlest == 0) {
            gentlest = density;
        } else {
            EXPECT_GT(density, gentlest) << name << " is gentler than First Snow";
        }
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
