/*
 * Checks the reader of song sheets from the inside out: single note lines, then the table of note
 * names, then whole JSON sheets and the errors for malformed ones. A line becomes timed items with
 * an onset, a duration, a group and strokes, a stroke being the pitches that sound together; a
 * sheet places its parts one after another in seconds. Malformed input ends in a SheetError, whose
 * text has to give the sheet's name and say what is wrong.
 */
#include "songsheet/sheet_parser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "songsheet/sheet_note_names.h"

namespace keyfall::songsheet {
namespace {

using Pitches = std::vector<int>;

// The two lists run in parallel, one entry for each item of the line. The test indexes strokes by
// the item's position, so a shorter list would be read past its end.
struct ItemCase {
    const char* line;
    std::vector<double> units;                  // each item's length in "L" units
    std::vector<std::vector<Pitches>> strokes;  // each item's strokes; none for a rest
};

class NoteLineTest : public testing::TestWithParam<ItemCase> {};

// With one second to the unit, durations read directly in units.
TEST_P(NoteLineTest, ReadsPitchesAndDurations) {
    const ItemCase& c = GetParam();
    const std::vector<TimedItem> items = parseNoteLine(c.line, 1.0);
    ASSERT_EQ(items.size(), c.units.size()) << c.line;
    // Items follow one another without gaps, rests included, so each onset is the sum of the
    // durations before it.
    double onset = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_DOUBLE_EQ(items[i].duration, c.units[i]) << c.line << " item " << i;
        EXPECT_DOUBLE_EQ(items[i].onset, onset) << c.line << " item " << i;
        onset += c.units[i];
        std::vector<Pitches> strokes;
        for (const Stroke& stroke : items[i].strokes) strokes.push_back(stroke.pitches);
        EXPECT_EQ(strokes, c.strokes[i]) << c.line << " item " << i;
    }
}

// Letters halve from H to N, 16 units down to 0.25, and letters in one bracket add up: [JKL] is 4
// + 2 + 1 = 7. Rest letters add likewise, so ST is 4 + 2 = 6. A tuplet shortens its members: under
// 3< each [K] lasts 2 * 2/3 = 4/3, under 5< each [L] lasts 4/5, under 6< each [M] lasts 0.5 * 2/3
// = 1/3. The signs . % ^ @ join pitches into one stroke and ~ starts a second.
INSTANTIATE_TEST_SUITE_P(
    Items, NoteLineTest,
    testing::Values(
        ItemCase{"c2[K]", {2}, {{{72}}}},
        ItemCase{"C-1[L],B-1[L],c[L],b[L],c1[L],b1[L],c3[L],b3[L],c4[L]",
                 {1, 1, 1, 1, 1, 1, 1, 1, 1},
                 {{{36}}, {{47}}, {{48}}, {{59}}, {{60}}, {{71}}, {{84}}, {{95}}, {{96}}}},
        ItemCase{"#C-1[L],#c[L],#f2[L],#a3[L]", {1, 1, 1, 1}, {{{37}}, {{49}}, {{78}}, {{94}}}},
        ItemCase{"a[H],a[I],a[J],a[K],a[L],a[M],a[N]",
                 {16, 8, 4, 2, 1, 0.5, 0.25},
                 {{{57}}, {{57}}, {{57}}, {{57}}, {{57}}, {{57}}, {{57}}}},
        ItemCase{"e1[KL],e1[JK],e1[JJ],e1[JKL]", {3, 6, 8, 7}, {{{64}}, {{64}}, {{64}}, {{64}}}},
        ItemCase{"(c1.e1.g1.c2)[J]", {4}, {{{60, 64, 67, 72}}}},
        ItemCase{"(c1%e1^g1@c2)[L]", {1}, {{{60, 64, 67, 72}}}}, ItemCase{"(g1~#f1)[L]", {1}, {{{67}, {66}}}},
        ItemCase{"(a.c3~d1)[K]", {2}, {{{57, 84}, {62}}}},
        ItemCase{"U,T,V,S,R,W,ST", {1, 2, 0.5, 4, 8, 0.25, 6}, {{}, {}, {}, {}, {}, {}, {}}},
        ItemCase{"3<c1[K],d1[K],e1[K]>,f1[K]", {4.0 / 3, 4.0 / 3, 4.0 / 3, 2}, {{{60}}, {{62}}, {{64}}, {{65}}}},
        ItemCase{"5<c1[L],U,d1[L],e1[L],f1[L]>", {0.8, 0.8, 0.8, 0.8, 0.8}, {{{60}}, {}, {{62}}, {{64}}, {{65}}}},
        ItemCase{"6<c1[M],d1[M],e1[M],f1[M],g1[M],a1[M]>",
                 {1.0 / 3, 1.0 / 3, 1.0 / 3, 1.0 / 3, 1.0 / 3, 1.0 / 3},
                 {{{60}}, {{62}}, {{64}}, {{65}}, {{67}}, {{69}}}},
        ItemCase{" c[L] ;\n d[L], U ; ", {1, 1, 1}, {{{48}}, {{50}}, {}}}, ItemCase{"", {}, {}}));

TEST(NoteLineTest, StrokesOfAJoinedPairShareTheItemEvenly) {
    const auto items = parseNoteLine("U,(g1~#f1)[K]", 0.25);
    // [K] is two units of 0.25 s, so the second stroke falls halfway, at 0.25. Offsets count from
    // the item's own onset: the first is 0 although the rest before it puts the item at 0.25.
    ASSERT_EQ(items[1].strokes.size(), 2u);
    EXPECT_DOUBLE_EQ(items[1].strokes[0].offset, 0);
    EXPECT_DOUBLE_EQ(items[1].strokes[1].offset, 0.25);
}

TEST(NoteLineTest, CountsGroupsAcrossSemicolons) {
    // The members of a tuplet become separate items that share one group, and the closing ";" adds
    // no item.
    const auto items = parseNoteLine("c[L],d[L];e[L];3<f[L],g[L],a[L]>;", 1.0);
    std::vector<int> groups;
    for (const TimedItem& item : items) groups.push_back(item.group);
    EXPECT_EQ(groups, (std::vector<int>{0, 0, 1, 2, 2, 2}));
}

TEST(NoteNamesTest, TableRunsChromaticallyFromC1ToC4) {
    const auto names = noteNames();
    ASSERT_EQ(names.size(), 61u);
    EXPECT_EQ(names.front(), "C-1");
    EXPECT_EQ(names[1], "#C-1");
    EXPECT_EQ(names[13], "#c");
    EXPECT_EQ(names.back(), "c4");
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(pitchOfName(names[i]), 36 + static_cast<int>(i)) << names[i];
    // Case matters: a capital needs "-1" and a small letter may not have it, so "C" and "c-1" both
    // fail. "d4" lies above the top name, c4.
    for (const char* unknown : {"H", "c5", "d4", "#e", "#b1", "C", "c-1", "cc", ""}) {
        EXPECT_FALSE(pitchOfName(unknown).has_value()) << unknown;
    }
}

// A sheet of two parts: the first at the sheet's tempo, the second at its own.
constexpr const char* twoParts = R"({
  "baseBpm": 120,
  "audition": {"start": [1, 1], "end": [1, 2]},
  "musics": [
    {"id": 1, "baseBeats": 0.5, "scores": ["c1[K],d1[L],U;e1[J]", "C-1[I]"], "instruments": ["piano", "piano"]},
    {"id": 2, "bpm": 60, "baseBeats": 0.25, "scores": ["(c1.e1)[L],ST;g1[K]"], "alternatives": [""]}
  ]
})";

TEST(SheetTest, PlacesItemsInSecondsAndPartsOneAfterAnother) {
    const Sheet sheet = parseSheet(twoParts, "two");
    ASSERT_EQ(sheet.parts.size(), 2u);
    const Part& first = sheet.parts[0];
    // 120 beats a minute, half a beat to the unit: 0.25 s.
    EXPECT_DOUBLE_EQ(first.unitSeconds(), 0.25);
    std::vector<double> onsets;
    for (const TimedItem& item : first.lines[0].items) onsets.push_back(item.onset);
    // Comparing doubles exactly works here because 0.25 and its multiples have exact binary forms.
    EXPECT_EQ(onsets, (std::vector<double>{0, 0.5, 0.75, 1.0}));
    // The accompaniment line's whole note outlasts the melody: the part is as long as its longest line.
    EXPECT_DOUBLE_EQ(first.duration, 2.0);
    const Part& second = sheet.parts[1];
    EXPECT_DOUBLE_EQ(second.bpm, 60);
    EXPECT_DOUBLE_EQ(second.onset, 2.0);
    onsets.clear();
    for (const TimedItem& item : second.lines[0].items) onsets.push_back(item.onset);
    // Onsets in a later part include the part's own: 2.0, then 0.25 for the chord, then 6 * 0.25 =
    // 1.5 for the rest ST, which puts g1 at 3.75.
    EXPECT_EQ(onsets, (std::vector<double>{2.0, 2.25, 3.75}));
    EXPECT_DOUBLE_EQ(sheet.duration(), 4.25);
    ASSERT_TRUE(sheet.audition.has_value());
    // Positions are pairs of part and group, counted from 0. Start [1, 1] is the second part's
    // second group, g1 at 3.75; end [1, 2] is one past its last group and gives the end of that
    // part, 3.75 + 2 * 0.25 = 4.25.
    EXPECT_DOUBLE_EQ(sheet.onsetOf(sheet.audition->start), 3.75);
    EXPECT_DOUBLE_EQ(sheet.onsetOf(sheet.audition->end), 4.25);
}

// Holds bare pointers, so the texts must outlive the tests; those made by wrap are kept in
// namespace constants for that reason.
struct MalformedCase {
    const char* sheet;
    const char* fragment;
};

class MalformedSheetTest : public testing::TestWithParam<MalformedCase> {};

std::string wrap(const std::string& line) {
    return R"({"baseBpm": 90, "musics": [{"id": 1, "baseBeats": 0.25, "scores": ["c[L]"]},
             {"id": 2, "baseBeats": 0.25, "scores": ["c[L]", ")" +
           line + R"("]}]})";
}

TEST_P(MalformedSheetTest, NamesTheSheetAndWhatIsWrong) {
    const MalformedCase& c = GetParam();
    try {
        parseSheet(c.sheet, "broken.json");
        FAIL() << "accepted " << c.sheet;
    } catch (const SheetError& e) {
        const std::string message = e.what();
        EXPECT_TRUE(message.starts_with("sheet broken.json: ")) << message;
        EXPECT_NE(message.find(c.fragment), std::string::npos) << message;
    }
}

// Items are counted through the whole line, across ";": c9[K] opens the second group and is item
// 3.
const std::string unknownNote = wrap("c[L],d[L];c9[K]");
const std::string badLetter = wrap("c[L],d[X]");
const std::string emptyBrackets = wrap("c[]");
const std::string openBracket = wrap("c[L],(c.e[L]");
const std::string strayCloser = wrap("c[L]],d[L]");
const std::string emptyChord = wrap("c[L],()[L]");
const std::string emptySet = wrap("(c~)[L]");
const std::string emptyItem = wrap("c[L],,d[L]");
// Unlike a closing ";", a closing comma announces one more item, which is then empty.
const std::string trailingComma = wrap("c[L],");
const std::string noDuration = wrap("c[L],d");
const std::string badTuplet = wrap("4<c[L],d[L]>");
// A bad member is reported under the whole tuplet, which counts as one item, with the member
// quoted after it.
const std::string badInTuplet = wrap("3<c[L],x[L],d[L]>");
// X is no rest letter, so this is not taken for a rest and fails for want of a bracketed duration.
const std::string restTypo = wrap("UX");

// Where a sheet has two faults, the fragment settles which one must be named: with "baseBpm" 0 and
// no parts it is the tempo. 1e400 exceeds the range of a double and is reported as a JSON error;
// column 55 is its last digit.
INSTANTIATE_TEST_SUITE_P(
    Sheets, MalformedSheetTest,
    testing::Values(
        MalformedCase{unknownNote.c_str(), "part 2, line 2: item 3 \"c9[K]\": unknown note name \"c9\""},
        MalformedCase{badLetter.c_str(), "part 2, line 2: item 2 \"d[X]\": unknown duration letter 'X'"},
        MalformedCase{emptyBrackets.c_str(), "item 1 \"c[]\": no duration letter"},
        MalformedCase{openBracket.c_str(), "item 2 \"(c.e[L]\": unbalanced brackets"},
        MalformedCase{strayCloser.c_str(), "item 1 \"c[L]]\": unbalanced brackets"},
        MalformedCase{emptyChord.c_str(), "item 2 \"()[L]\": empty group"},
        MalformedCase{emptySet.c_str(), "item 1 \"(c~)[L]\": empty group"},
        MalformedCase{emptyItem.c_str(), "item 2 \"\": empty item"},
        MalformedCase{trailingComma.c_str(), "item 2 \"\": empty item"},
        MalformedCase{noDuration.c_str(), "item 2 \"d\": no duration in brackets"},
        MalformedCase{badTuplet.c_str(), "unknown tuplet 4"},
        MalformedCase{badInTuplet.c_str(), "item 1 \"3<c[L],x[L],d[L]>\": in \"x[L]\": unknown note name \"x\""},
        MalformedCase{restTypo.c_str(), "item 1 \"UX\": no duration in brackets"},
        MalformedCase{"{\"baseBpm\": 90, \"musics\": [", "not JSON"},
        MalformedCase{R"({"baseBpm": 90, "musics": [{"id": 1, "baseBeats": 1e400, "scores": ["c[L]"]}]})",
                      "not JSON: line 1, column 55, in \"baseBeats\": a number too large to hold"},
        MalformedCase{"[1, 2]", "not a JSON object"}, MalformedCase{R"({"musics": []})", "missing \"baseBpm\""},
        MalformedCase{R"({"baseBpm": 90})", "missing \"musics\""},
        MalformedCase{R"({"baseBpm": 0, "musics": []})", "\"baseBpm\" must be a positive integer"},
        MalformedCase{R"({"baseBpm": 90, "musics": []})", "non-empty list of parts"},
        MalformedCase{R"({"baseBpm": 90, "musics": [{"baseBeats": 0.25, "scores": ["c[L]"]}]})",
                      "part 1: missing \"id\""},
        MalformedCase{R"({"baseBpm": 90, "musics": [{"id": 1, "scores": ["c[L]"]}]})", "part 1: missing \"baseBeats\""},
        MalformedCase{R"({"baseBpm": 90, "musics": [{"id": 1, "baseBeats": 0.25}]})", "part 1: missing \"scores\""},
        MalformedCase{R"({"baseBpm": 90, "musics": [{"id": 1, "baseBeats": 0.25, "scores": [7]}]})",
                      "part 1, line 1: not a text"},
        MalformedCase{R"({"baseBpm": 90, "musics": [{"id": 1, "baseBeats": 0.25, "scores": ["c[L]"], "bpm": "fast"}]})",
                      "part 1: \"bpm\" must be a positive integer"},
        MalformedCase{
            R"({"baseBpm": 90, "musics": [{"id": 1, "baseBeats": 0.25, "scores": ["c[L]"], "instruments": [1]}]})",
            "\"instruments\" must be a list of texts"},
        MalformedCase{R"({"baseBpm": 90, "audition": {"start": [3, 0], "end": [0, 1]},
                         "musics": [{"id": 1, "baseBeats": 0.25, "scores": ["c[L]"]}]})",
                      "audition \"start\" lies outside the sheet"}));

}  // namespace
}  // namespace keyfall::songsheet
