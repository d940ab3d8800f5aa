#include "tools/melody_generator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "platform/storage/files.h"
#include "songsheet/sheet_parser.h"
#include "tests/tools/sheet_measures.h"
#include "tools/catalog_contents.h"
#include "tools/content_sources.h"

namespace keyfall::tools {
namespace {

class MelodyGeneratorTest : public ::testing::Test {
protected:
    static GeneratorStyle style() {
        const std::filesystem::path file = std::filesystem::path(KEYFALL_CONTENT_SOURCE_DIR) / "generator.json";
        return readGeneratorStyle(toString(storage::readWhole(file)), file.string());
    }

    // Every catalog content the set plays from a generated sheet.
    static std::vector<std::string> generatedContents() {
        const ContentSources sources(KEYFALL_CONTENT_SOURCE_DIR);
        std::vector<std::string> names;
        for (const CatalogContent& content : catalogContents()) {
            if (!sources.isWritten(content.contentName)) names.push_back(content.contentName);
        }
        return names;
    }
};

TEST_F(MelodyGeneratorTest, TheSameNameGivesTheSameSheetAndOtherNamesOtherSheets) {
    const GeneratorStyle s = style();
    std::set<std::string> sheets;
    for (const char* name : {"Havana", "Spider", "Funny", "Nevada"}) {
        const std::string sheet = generateSheet(name, s);
        EXPECT_EQ(generateSheet(name, style()), sheet) << name;
        sheets.insert(sheet);
    }
    EXPECT_EQ(sheets.size(), 4u);
}

// Each generated song is checked: it must read, last 40 to 75 seconds, be playable and grow harder.
TEST_F(MelodyGeneratorTest, EveryGeneratedSongIsPlayableAndGrowsBusier) {
    const GeneratorStyle s = style();
    const std::vector<std::string> names = generatedContents();
    ASSERT_GT(names.size(), 150u);
    for (const std::string& name : names) {
        const songsheet::Sheet sheet = songsheet::parseSheet(generateSheet(name, s), name);
        EXPECT_GE(sheet.duration(), 40) << name;
        EXPECT_LE(sheet.duration(), 75) << name;
        const std::vector<double> steps = testing::stepOnsets(sheet);
        EXPECT_GE(testing::shareOfGapsAtLeast(steps, 0.25), 0.9) << name;
        EXPECT_GE(testing::smallestGap(steps), 0.12) << name;
        const auto [early, late] = testing::firstAndLastThirdDensity(steps, sheet.duration());
        EXPECT_GT(late, early) << name;
    }
}

// A clear beat: the bass strikes on the first beat of every bar.
TEST_F(MelodyGeneratorTest, TheBassMarksEveryBar) {
    const GeneratorStyle s = style();
    for (const char* name : {"Havana", "OneCallAway", "Closer"}) {
        const songsheet::Sheet sheet = songsheet::parseSheet(generateSheet(name, s), name);
        const double bar = 4 * 60.0 / sheet.baseBpm;
        std::set<long> bassBars;
        for (const songsheet::Part& part : sheet.parts) {
            for (const songsheet::TimedItem& item : part.lines.at(1).items) {
                const double bars = item.onset / bar;
                if (!item.isRest() && std::fabs(bars - std::round(bars)) < 1e-6) bassBars.insert(std::lround(bars));
            }
        }
        EXPECT_EQ(bassBars.size(), static_cast<std::size_t>(std::lround(sheet.duration() / bar))) << name;
    }
}

TEST_F(MelodyGeneratorTest, AStyleThatCannotBeUsedIsRejected) {
    for (const char* text : {"{", R"({"tempo": {"slowest": 90, "fastest": 80}})"}) {
        EXPECT_THROW(readGeneratorStyle(text, "style.json"), std::runtime_error) << text;
    }
}

}  // namespace
}  // namespace keyfall::tools
