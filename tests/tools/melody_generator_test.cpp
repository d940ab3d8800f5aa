/*
 * Checks that song sheets generated from a name, a style and a wanted density are repeatable,
 * playable and shaped as the style asks. The tests read the real style file, generate a sheet as
 * text, parse it back and measure the step onsets or the items of its parts. The wanted density
 * comes either from the style's price curve or from a fixed number. The last test damages the
 * style on purpose and looks at the error that comes back.
 */
#include "tools/content_build/melody_generator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/storage/files.h"
#include "songsheet/sheet_parser.h"
#include "tests/tools/sheet_measures.h"
#include "tools/content_build/catalog_contents.h"
#include "tools/content_build/content_sources.h"

namespace keyfall::tools {
namespace {

class MelodyGeneratorTest : public ::testing::Test {
protected:
    // Reads the file afresh on each call, so no test can see a style that another has changed. The
    // path is passed along with the text as the name of the source.
    static GeneratorStyle style() {
        const std::filesystem::path file = std::filesystem::path(KEYFALL_CONTENT_SOURCE_DIR) / "generator.json";
        return readGeneratorStyle(toString(storage::readWhole(file)), file.string());
    }

    // Every catalog content the set plays from a generated sheet.
    static std::vector<CatalogContent> generatedContents() {
        const ContentSources sources(KEYFALL_CONTENT_SOURCE_DIR);
        std::vector<CatalogContent> contents;
        for (const CatalogContent& content : catalogContents()) {
            if (!sources.isWritten(content.contentName)) contents.push_back(content);
        }
        return contents;
    }
};

// The second sheet is made with a newly read style, so neither the generator nor the reading may
// bring in anything that varies between calls. The set drops duplicates, so a size of 4 means that
// no two names share a sheet.
TEST_F(MelodyGeneratorTest, TheSameNameGivesTheSameSheetAndOtherNamesOtherSheets) {
    const GeneratorStyle s = style();
    std::set<std::string> sheets;
    for (const char* name : {"Havana", "Spider", "Funny", "Nevada"}) {
        const std::string sheet = generateSheet(name, s, 3);
        EXPECT_EQ(generateSheet(name, style(), 3), sheet) << name;
        sheets.insert(sheet);
    }
    EXPECT_EQ(sheets.size(), 4u);
}

// Each generated song is checked: it must read, last 40 to 75 seconds, be playable, come at the
// density of its price and grow harder.
TEST_F(MelodyGeneratorTest, EveryGeneratedSongIsPlayableAtItsDensityAndGrowsBusier) {
    const GeneratorStyle s = style();
    const std::vector<CatalogContent> contents = generatedContents();
    // Guards the loop below, which would pass without checking anything if the list came back
    // empty.
    ASSERT_GT(contents.size(), 150u);
    for (const CatalogContent& content : contents) {
        const std::string& name = content.contentName;
        const double wanted = s.density.tilesPerSecond(content.price);
        const songsheet::Sheet sheet = songsheet::parseSheet(generateSheet(name, s, wanted), name);
        EXPECT_GE(sheet.duration(), 40) << name;
        EXPECT_LE(sheet.duration(), 75) << name;
        const std::vector<double> steps = testing::stepOnsets(sheet);
        EXPECT_GE(testing::smallestGap(steps), 0.2) << name;
        // Where the fastest tempo cannot reach the density, the song comes as near as it can.
        const double density = static_cast<double>(steps.size()) / sheet.duration();
        // The band is wider below than above: for a wanted 4 tiles a second, 3.4 to 4.4 is
        // accepted.
        EXPECT_GE(density, 0.85 * wanted) << name;
        EXPECT_LE(density, 1.1 * wanted) << name;
        const auto [early, late] = testing::firstAndLastThirdDensity(steps, sheet.duration());
        EXPECT_GT(late, early) << name;
    }
}

// The catalog's difficulty rises with the price: the free songs gentle, the dearest far denser.
TEST_F(MelodyGeneratorTest, TheDensityRisesWithThePrice) {
    // Binding the reference to a member of the returned temporary keeps the whole style alive
    // until the end of the test.
    const GeneratorStyle::DensityCurve& curve = style().density;
    using catalog::Price;
    // Points and diamonds form one rising scale, so the dearest points price must stay below the
    // cheapest diamonds price. The 3000 lies halfway between 1000 and 5000, so on a straight line
    // its density is the mean of theirs.
    const Price ascending[] = {Price::unlocked(),  Price::score(1000),  Price::score(3000),
                               Price::score(5000), Price::diamonds(10), Price::diamonds(20)};
    for (std::size_t i = 0; i + 1 < std::size(ascending); ++i) {
        EXPECT_LT(curve.tilesPerSecond(ascending[i]), curve.tilesPerSecond(ascending[i + 1])) << i;
    }
    // The 30 diamonds make no difference here: an unlocked song has the free density whatever
    // amount it carries.
    EXPECT_EQ(curve.tilesPerSecond(Price::unlockedDiamonds(30)), curve.tilesPerSecond(Price::unlocked()));
    EXPECT_GE(curve.tilesPerSecond(Price::unlocked()), 2.5);
    EXPECT_LE(curve.tilesPerSecond(Price::unlocked()), 3);
    EXPECT_GE(curve.tilesPerSecond(Price::diamonds(20)), 4);
    EXPECT_LE(curve.tilesPerSecond(Price::diamonds(20)), 4.5);
    // Between two amounts it lies on the straight line, and past the last it stays there.
    EXPECT_NEAR(curve.tilesPerSecond(Price::score(3000)),
                (curve.tilesPerSecond(Price::score(1000)) + curve.tilesPerSecond(Price::score(5000))) / 2, 1e-9);
    EXPECT_EQ(curve.tilesPerSecond(Price::diamonds(50)), curve.tilesPerSecond(Price::diamonds(20)));
}

// A clear beat: the bass strikes on the first beat of every bar.
TEST_F(MelodyGeneratorTest, TheBassMarksEveryBar) {
    const GeneratorStyle s = style();
    for (const char* name : {"Havana", "OneCallAway", "Closer"}) {
        const songsheet::Sheet sheet = songsheet::parseSheet(generateSheet(name, s, 3), name);
        // Four beats to the bar: at 120 beats a minute a bar lasts 2 s, and a 61 s sheet has 30.5
        // bars, which the check below rounds up to 31.
        const double bar = 4 * 60.0 / sheet.baseBpm;
        // Holds bar numbers over the whole sheet, so onsets must count from the start of the sheet
        // and not of the part. Otherwise bars of different parts would fall together and the count
        // would come out short.
        std::set<long> bassBars;
        for (const songsheet::Part& part : sheet.parts) {
            // The second line of each part is taken as the bass; a part without one makes at()
            // throw, which fails the test.
            for (const songsheet::TimedItem& item : part.lines.at(1).items) {
                const double bars = item.onset / bar;
                // Onsets are floating-point sums, so a note counts as on the beat within a
                // millionth of a bar. At 2 s a bar, an onset of 6 s marks bar 3, while one of 7 s
                // gives 3.5 and is passed over.
                if (!item.isRest() && std::fabs(bars - std::round(bars)) < 1e-6) bassBars.insert(std::lround(bars));
            }
        }
        // Every bar, the closing half bar too.
        EXPECT_EQ(bassBars.size(), static_cast<std::size_t>(std::ceil(sheet.duration() / bar - 1e-9))) << name;
    }
}

TEST_F(MelodyGeneratorTest, AStyleThatCannotBeUsedIsRejected) {
    for (const char* text : {"{", R"({"tempo": {"slowest": 90, "fastest": 80}})"}) {
        // The JSON library's own exceptions do not derive from std::runtime_error, so a parse
        // error let through unchanged would fail this check.
        EXPECT_THROW(readGeneratorStyle(text, "style.json"), std::runtime_error) << text;
    }
    // The style file itself with one fault each.
    const std::filesystem::path file = std::filesystem::path(KEYFALL_CONTENT_SOURCE_DIR) / "generator.json";
    // Starting from the working style leaves the replaced key as the only possible reason for a
    // rejection.
    const nlohmann::json good = nlohmann::json::parse(toString(storage::readWhole(file)));
    const struct {
        const char* what;
        const char* key;
        const char* value;
        // Text that the error must contain, which shows that the style was refused for the
        // intended fault and not for another.
        const char* says;
    } cases[] = {
        {"falling amounts", "density", R"({"free": 2, "points": [[3000, 3], [1000, 2]], "diamonds": [[10, 4]]})",
         "amounts must rise"},
        {"no diamond prices", "density", R"({"free": 2, "points": [[1000, 3]], "diamonds": []})", "amounts must rise"},
        {"no free density", "density", R"({"points": [[1000, 3]], "diamonds": [[10, 4]]})", "\"density\""},
        {"one level of rhythm", "rhythms", "[[[2, 2, 2, 2]]]", "an empty list"},
    };
    for (const auto& c : cases) {
        // A fresh copy for each case, so that faults do not pile up.
        nlohmann::json bad = good;
        bad[c.key] = nlohmann::json::parse(c.value);
        try {
            readGeneratorStyle(bad.dump(), "style.json");
            // Reached only when the reader did not throw.
            ADD_FAILURE() << c.what << " accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

}  // namespace
}  // namespace keyfall::tools
