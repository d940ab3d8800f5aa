/*
 * Checks the conversion of steps, texts of key numbers such as "22,49-27", into a JSON sheet with
 * a line of notes and an equally long line of rests. The tests go from one list of numbers,
 * through sheets built from a few steps, to the full song1 table, whose result must equal a stored
 * sheet. What is logged is checked too, since bad single numbers and the finished sheet are both
 * reported there. The key table that supplies the names is held against a computed chromatic run.
 */
#include "songsheet/note_infos.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/log.h"
#include "songsheet/song_data_sheets.h"

namespace keyfall::songsheet {
namespace {

class NoteInfosTest : public ::testing::Test {
protected:
    NoteInfosTest() { log.setEcho(false); }

    // Wraps the two lines in the exact text the converter writes, so a comparison covers spacing
    // and the form 0.20 and not just the JSON values.
    static std::string sheetOf(const std::string& notes, const std::string& rests) {
        return R"({"baseBpm":116,"musics":[{"id":1,"baseBeats":0.20,"scores":[")" + notes + R"(",")" + rests +
               R"("]}]})";
    }

    const KeyNumberTable table = keyNumberTable();
    engine::Log log;
};

TEST_F(NoteInfosTest, ParseCommasNamesOneStep) {
    struct Case {
        const char* input;
        const char* names;
        bool sizeBiggerThan1;
        std::size_t logLines;
    };
    // sizeBiggerThan1 follows the count of pieces between commas, not of names found: "11,62"
    // yields one name and is still true. A lone piece that names no key is logged; in a longer
    // list a bad piece is passed over in silence, and so is an empty input.
    const Case cases[] = {
        {"11,15,18,23", "#a.d.f.#A-1", true, 0},
        {"11", "#a", false, 0},
        {"61", "c4", false, 0},
        {"", "", false, 0},
        {"11,62", "#a.", true, 0},  // a missing last number leaves the "." of the one before
        {"62,11", "#a", true, 0},   // a missing number adds nothing, not even its "."
        {"11,x,15", "#a.d", true, 0},
        {"11,,15", "#a.d", true, 0},
        {"0", "", false, 2},
        {"62", "", false, 2},
        {"x", "", false, 2},
        {"1 1", "", false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        engine::Log caseLog;
        caseLog.setEcho(false);
        const KeyNames result = NoteInfos::parseCommas(c.input, table, caseLog);
        EXPECT_EQ(result.names, c.names);
        EXPECT_EQ(result.sizeBiggerThan1, c.sizeBiggerThan1);
        EXPECT_EQ(caseLog.lines().size(), c.logLines);
    }
}

TEST_F(NoteInfosTest, ParseCommasLogsABadSingleNumberWithItsInput) {
    NoteInfos::parseCommas("62", table, log);

    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[0].text, "input 62");
    EXPECT_EQ(log.lines()[1].level, engine::Log::Level::Error);
    // A search with rfind from position 0 can match only at the start, which makes this a test for
    // a prefix. Some text has to follow it, but its wording is left open.
    EXPECT_EQ(log.lines()[1].text.rfind("error ", 0), 0u);
    EXPECT_GT(log.lines()[1].text.size(), std::string("error ").size());
}

TEST_F(NoteInfosTest, ParseToNormalFormatBuildsBothLines) {
    struct Case {
        const char* name;
        std::vector<std::string> steps;
        const char* notes;
        const char* rests;
    };
    // Round brackets depend on the shape of a step and not on the names found: "11,62" gives
    // "(#a.)" and "-27" gives "(~d1)", while a lone number has none. Each sixth step is followed
    // by ";" in place of ",", even when it is the last, so six steps end in ";" and seven do not.
    const Case cases[] = {
        {"no steps", {}, "", ""},
        {"a chord", {"11,15,18,23"}, "(#a.d.f.#A-1)[L]", "U"},
        {"a single note", {"11"}, "#a[L]", "U"},
        {"a joined pair", {"22,49-27"}, "(a.c3~d1)[L]", "U"},
        {"lists on both sides of a pair", {"6,18-4,16"}, "(F-1.f~#d.#d)[L]", "U"},
        {"an empty step", {""}, "[L]", "U"},
        {"a bad single number", {"62"}, "[L]", "U"},
        {"a list with a missing second number", {"11,62"}, "(#a.)[L]", "U"},
        {"a pair whose first side is empty", {"-27"}, "(~d1)[L]", "U"},
        {"two steps", {"1", "13"}, "C-1[L],c[L]", "U,U"},
        {"a last step that is also a sixth",
         {"1", "2", "3", "4", "5", "6"},
         "C-1[L],#c[L],D-1[L],#d[L],E-1[L],F-1[L];",
         "U,U,U,U,U,U;"},
        {"a seventh step",
         {"1", "2", "3", "4", "5", "6", "7"},
         "C-1[L],#c[L],D-1[L],#d[L],E-1[L],F-1[L];#F-1[L]",
         "U,U,U,U,U,U;U"},
        {"two groups",
         {"1", "1", "1", "1", "1", "1", "2", "2", "2", "2", "2", "2"},
         "C-1[L],C-1[L],C-1[L],C-1[L],C-1[L],C-1[L];#c[L],#c[L],#c[L],#c[L],#c[L],#c[L];",
         "U,U,U,U,U,U;U,U,U,U,U,U;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NoteInfos::parseToNormalFormat(table, c.steps, log), sheetOf(c.notes, c.rests));
    }
}

TEST_F(NoteInfosTest, ParseToNormalFormatOpensWithTheFirstStepsOfSong1) {
    const NoteInfos infos;
    const std::vector<std::string> firstSeven(infos.song1.begin(), infos.song1.begin() + 7);

    EXPECT_EQ(NoteInfos::parseToNormalFormat(table, firstSeven, log),
              sheetOf("(#a.d.f.#A-1)[L],#a[L],#a[L],#a[L],#a[L],(d.f.#A-1)[L];a[L]", "U,U,U,U,U,U;U"));
}

TEST_F(NoteInfosTest, ParseToNormalFormatLogsTheSheetAfterTheStepsLines) {
    // The bad middle step keeps its place as a bare "[L]" with its own rest, so the two lines stay
    // equally long.
    const std::string sheet = NoteInfos::parseToNormalFormat(table, {"11", "x", "15"}, log);

    ASSERT_EQ(log.lines().size(), 3u);
    EXPECT_EQ(log.lines()[0].text, "input x");
    EXPECT_EQ(log.lines()[1].text.rfind("error ", 0), 0u);
    EXPECT_EQ(log.lines()[2].text, "left " + sheet);
    EXPECT_EQ(sheet, sheetOf("#a[L],[L],d[L]", "U,U,U"));
}

TEST_F(NoteInfosTest, Song1ConvertsToJurassicPark1) {
    const NoteInfos infos;
    const std::string sheet = NoteInfos::parseToNormalFormat(table, infos.song1, log);

    EXPECT_EQ(sheet, sheets::jurassicPark1);
    EXPECT_EQ(sheet.size(), 8166u);
    // The one line is the closing "left" entry, so no step of song1 was reported as bad.
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(NoteInfosTest, ParseJsonLogsTheSheetOfSong1) {
    NoteInfos().parseJson(log);

    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].text, "left " + std::string(sheets::jurassicPark1));
}

// The name a key would have if the table ran chromatically from C2: octave by octave "C-1", "c", "c1", ...
std::string chromaticName(int key) {
    // Keys count from 1; key 0 would index before the array. Key 25 gives letter 24 % 12 = 0 and
    // octave 24 / 12 - 1 = 1, so "c1". Key 2 gives letter 1 and octave -1, which is written with a
    // capital: "#C-1".
    static const char* const letters[] = {"c", "#c", "d", "#d", "e", "f", "#f", "g", "#g", "a", "#a", "b"};
    const std::string pitch = letters[(key - 1) % 12];
    const int octave = (key - 1) / 12 - 1;
    if (octave < 0) {
        const std::string sharp = pitch.size() == 2 ? "#" : "";
        return sharp + static_cast<char>(pitch.back() - 'a' + 'A') + "-1";
    }
    return octave == 0 ? pitch : pitch + std::to_string(octave);
}

TEST(NoteInfosKeyNumberTable, NamesKeys1To61ChromaticallyButFive) {
    const KeyNumberTable table = keyNumberTable();
    // The keys whose table name departs from the chromatic one; 11 and 23 carry each other's.
    // Steps are converted with these names, so the stored sheet of song1 depends on them.
    const KeyNumberTable irregular = {{2, "#c"}, {4, "#d"}, {11, "#a"}, {14, "c1"}, {23, "#A-1"}};

    ASSERT_EQ(table.size(), 61u);
    EXPECT_EQ(table.begin()->first, 1);
    EXPECT_EQ(table.rbegin()->first, 61);
    for (const auto& [key, name] : table) {
        SCOPED_TRACE(key);
        const auto odd = irregular.find(key);
        EXPECT_EQ(name, odd != irregular.end() ? odd->second : chromaticName(key));
    }
    EXPECT_EQ(chromaticName(2), "#C-1");
    EXPECT_EQ(chromaticName(25), "c1");
}

}  // namespace
}  // namespace keyfall::songsheet
