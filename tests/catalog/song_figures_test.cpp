/*
 * Checks how SongFigures turns tiles per second into one to five notes and seconds into a length
 * text, and how it reads its JSON table of songs. The two conversions are tested with plain
 * values, including ones that have no meaningful answer. The table tests write a text to a
 * temporary file, read it, and check both the figures found and the lines logged, because a bad
 * table is reported through the log and gives an empty or shorter table.
 */
#include "catalog/song_figures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>

#include "platform/engine/log.h"
#include "platform/storage/files.h"
#include "tests/support/temp_dir.h"

namespace keyfall::catalog {
namespace {

struct BandCase {
    double tilesPerSecond;
    // Empty when the speed gives no difficulty at all, which differs from the lowest one.
    std::optional<int> notes;
    friend void PrintTo(const BandCase& c, std::ostream* out) { *out << c.tilesPerSecond << " tiles/s"; }
};

class DifficultyBands : public ::testing::TestWithParam<BandCase> {};

TEST_P(DifficultyBands, TilesASecondGiveOneToFiveNotes) {
    EXPECT_EQ(SongFigures::difficultyNotes(GetParam().tilesPerSecond), GetParam().notes);
}

// A band includes its lower bound: 2.799 still gives 1 note and 2.8 gives 2, with further steps at
// 3.2, 3.6 and 3.8. There is no upper bound short of infinity, so 40 gives 5.
INSTANTIATE_TEST_SUITE_P(Bands, DifficultyBands,
                         ::testing::Values(BandCase{0.5, 1}, BandCase{2.75, 1}, BandCase{2.799, 1}, BandCase{2.8, 2},
                                           BandCase{3.19, 2}, BandCase{3.2, 3}, BandCase{3.6, 4}, BandCase{3.8, 5},
                                           BandCase{4.4, 5}, BandCase{40, 5}, BandCase{0, std::nullopt},
                                           BandCase{-1, std::nullopt}, BandCase{NAN, std::nullopt},
                                           BandCase{INFINITY, std::nullopt}));

TEST(SongLength, IsMinutesAndSecondsRoundedAndNothingWithoutALength) {
    EXPECT_EQ(SongFigures::lengthText(83.4), "1:23");
    // Rounding comes before the split into minutes and seconds: 59.6 becomes 60 and then "1:00",
    // never "0:60".
    EXPECT_EQ(SongFigures::lengthText(59.6), "1:00");
    EXPECT_EQ(SongFigures::lengthText(5), "0:05");
    EXPECT_EQ(SongFigures::lengthText(725), "12:05");
    EXPECT_EQ(SongFigures::lengthText(0), "") << "no \"0:00\" for a song without a length";
    EXPECT_EQ(SongFigures::lengthText(NAN), "");
}

// A table in a temporary folder, read with a log that keeps its lines.
class SongFiguresTable : public ::testing::Test {
protected:
    SongFiguresTable() { log.setEcho(false); }
    SongFigures readText(const std::string& text) {
        storage::writeWhole(file, toBytes(text));
        return SongFigures::read(file, log);
    }
    // Takes the log as an argument so that a test with a log of its own can use it too.
    static std::string logged(const engine::Log& from) {
        std::string all;
        for (const auto& line : from.lines()) all += line.text + "\n";
        return all;
    }
    std::string logged() const { return logged(log); }
    testing::TempDir dir;
    std::filesystem::path file = dir / "song_figures.json";
    engine::Log log;
};

TEST_F(SongFiguresTable, ASongTheTableNamesHasItsFiguresAndOthersNone) {
    const SongFigures figures = readText(
        R"({"songs": {"firstsnow": {"seconds": 95.5, "tilesPerSecond": 3.1}, "other": {"seconds": 60, "tilesPerSecond": 4.3}}})");
    ASSERT_EQ(figures.size(), 2u);
    // Stops the test if the song is missing, since the next lines dereference the result.
    ASSERT_TRUE(figures.of("firstsnow"));
    EXPECT_DOUBLE_EQ(figures.of("firstsnow")->seconds, 95.5);
    EXPECT_DOUBLE_EQ(figures.of("firstsnow")->tilesPerSecond, 3.1);
    EXPECT_FALSE(figures.of("FirstSnow")) << "asset names, as the records carry them";
    EXPECT_FALSE(figures.of("unknown"));
    EXPECT_EQ(logged(), "");
}

TEST_F(SongFiguresTable, AMissingOrDamagedTableGivesNoFiguresAndSaysSo) {
    struct Case {
        const char* name;
        const char* text;  // nullptr: no file at all
        const char* logSays;
    };
    const Case cases[] = {
        {"missing", nullptr, "No song figures at "},
        {"not JSON", "{\"songs\": {\"a\": ", "cannot be read"},
        {"empty", "", "cannot be read"},
        {"no table", R"({"rows": []})", "hold no table of songs"},
        {"a list", R"([1, 2])", "hold no table of songs"},
        {"songs not a table", R"({"songs": 3})", "hold no table of songs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new log for each case, so a line from an earlier one cannot satisfy the search.
        engine::Log caseLog;
        caseLog.setEcho(false);
        // Removes what the previous case wrote. When there is no file yet, remove() returns false
        // and does not throw.
        std::filesystem::remove(file);
        if (c.text) storage::writeWhole(file, toBytes(c.text));
        const SongFigures figures = SongFigures::read(file, caseLog);
        EXPECT_EQ(figures.size(), 0u);
        EXPECT_NE(logged(caseLog).find(c.logSays), std::string::npos) << logged(caseLog);
        EXPECT_NE(logged(caseLog).find("show no length or difficulty"), std::string::npos);
    }
}

TEST_F(SongFiguresTable, DamagedEntriesAreLeftOutAndCounted) {
    // One bad entry does not cost the others: of seven, only "good" stays. The six left out have a
    // text for a number, a zero, a negative, an absurdly large length, a missing field, and a list
    // in place of an object.
    const SongFigures figures = readText(R"({"songs": {
        "good": {"seconds": 120, "tilesPerSecond": 3.5},
        "text": {"seconds": "2:00", "tilesPerSecond": 3.5},
        "zero": {"seconds": 0, "tilesPerSecond": 3.5},
        "negative": {"seconds": 90, "tilesPerSecond": -2},
        "huge": {"seconds": 1e300, "tilesPerSecond": 3},
        "half": {"seconds": 90},
        "list": [90, 3]}})");
    EXPECT_EQ(figures.size(), 1u);
    EXPECT_TRUE(figures.of("good"));
    EXPECT_FALSE(figures.of("half"));
    EXPECT_NE(logged().find("have 6 damaged entries"), std::string::npos) << logged();
}

}  // namespace
}  // namespace keyfall::catalog
