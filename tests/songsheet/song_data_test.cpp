/*
 * Checks the stored song sheets as raw JSON, without going through the sheet parser. A table of
 * fields pairs each sheet's name with a pointer to the SongData member that holds its text, and
 * the tests use it to check the shape and ranges of every sheet, the order of the combined data
 * list, and the fixed layout shared by the last twelve. Where single notes matter, a line is first
 * cut into items.
 */
#include "songsheet/song_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text.h"
#include "tests/songsheet/song_data_fields.h"

namespace keyfall::songsheet {
namespace {

using keyfall::split;
using nlohmann::json;

using testing::Field;
using testing::fields;

// Compared as text and not as parsed values, since a parser would read 0.20 and 0.2 alike.
constexpr std::string_view converterOpening = R"({"baseBpm":116,"musics":[{"id":1,"baseBeats":0.20,"scores":[")";
constexpr std::string_view converterClosing = R"("]}]})";

// The items of a note line, across its groups; a line may end with the ";" that closes its last group.
std::vector<std::string_view> itemsOf(std::string_view line) {
    // Cut off before the split so that it cannot yield an empty last item. The items returned are
    // views into the caller's text, which has to outlive them.
    if (line.ends_with(';')) line.remove_suffix(1);
    std::vector<std::string_view> items;
    for (std::string_view group : split(line, ';')) {
        for (std::string_view item : split(group, ',')) items.push_back(item);
    }
    return items;
}

class SongDataTest : public ::testing::Test {
protected:
    const SongData songData;
};

TEST_F(SongDataTest, EverySheetIsASongSheet) {
    ASSERT_EQ(std::size(fields), 165u);
    std::set<std::string> texts;
    for (const Field& field : fields) {
        SCOPED_TRACE(field.name);
        const std::string& text = songData.*field.text;
        EXPECT_TRUE(texts.insert(text).second) << "the same text as another sheet";
        // With exceptions turned off, bad JSON comes back as a discarded value, so the failure is
        // reported under the sheet's name and the checks below do not run on it.
        const json sheet = json::parse(text, nullptr, false);
        ASSERT_FALSE(sheet.is_discarded());
        ASSERT_TRUE(sheet.is_object());
        // The test for the key comes first because operator[] on a const object requires the key
        // to exist.
        ASSERT_TRUE(sheet.contains("baseBpm") && sheet["baseBpm"].is_number_integer());
        EXPECT_GE(sheet["baseBpm"].get<int>(), 60);
        EXPECT_LE(sheet["baseBpm"].get<int>(), 300);
        ASSERT_TRUE(sheet.contains("musics") && sheet["musics"].is_array());
        EXPECT_GE(sheet["musics"].size(), 1u);
        EXPECT_LE(sheet["musics"].size(), 4u);
        for (const json& part : sheet["musics"]) {
            ASSERT_TRUE(part["id"].is_number_integer());
            ASSERT_TRUE(part["baseBeats"].is_number());
            EXPECT_GT(part["baseBeats"].get<double>(), 0.0);
            ASSERT_TRUE(part["scores"].is_array());
            EXPECT_FALSE(part["scores"].empty());
            for (const json& line : part["scores"]) {
                ASSERT_TRUE(line.is_string());
                EXPECT_FALSE(line.get<std::string>().empty());
            }
        }
    }
}

TEST_F(SongDataTest, DataHoldsEverySheetButAloneWorldInOrder) {
    std::vector<std::string> expected;
    for (const Field& field : fields) {
        // The data list follows the order of the field table, so a new sheet must take the same
        // place in both.
        if (field.name != "aloneWorld") expected.push_back(songData.*field.text);
    }

    EXPECT_EQ(songData.data.size(), 164u);
    EXPECT_EQ(songData.data, expected);
    EXPECT_EQ(std::find(songData.data.begin(), songData.data.end(), songData.aloneWorld), songData.data.end());
}

TEST_F(SongDataTest, TwoTigerIsARoundOfThreeParts) {
    const json sheet = json::parse(songData.jsonTwoTiger);

    EXPECT_EQ(sheet["baseBpm"], 145);
    ASSERT_EQ(sheet["musics"].size(), 3u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const json& part = sheet["musics"][i];
        EXPECT_EQ(part["id"], i + 1);
        EXPECT_DOUBLE_EQ(part["baseBeats"].get<double>(), 0.25);
        EXPECT_EQ(part["scores"].size(), 2u);
    }
    const std::string tune = sheet["musics"][0]["scores"][0];
    EXPECT_EQ(tune.rfind("c2[K],d2[K],e2[K],c2[K];c2[K],d2[K],e2[K],c2[K];e2[K],f2[K],g2[J];", 0), 0u);
    // Matches one low note lasting one L: a capital with "-1" or a small letter without an octave
    // number. As regex_match takes the whole item, c1[L], a chord or a rest would fail.
    const std::regex lowEighth(R"(#?([A-G]-1|[a-g])\[L\])");
    const std::string accompaniment = sheet["musics"][0]["scores"][1];
    for (std::string_view item : itemsOf(accompaniment)) {
        EXPECT_TRUE(std::regex_match(item.begin(), item.end(), lowEighth)) << item;
    }
}

TEST_F(SongDataTest, TheLastTwelveAreConverterSheets) {
    // The sheets are found by position, from 165 - 12 = 153 on, and the name check pins where they
    // start: a sheet added after them shifts that start and fails here.
    const std::size_t first = std::size(fields) - 12;
    ASSERT_EQ(fields[first].name, "walkingDead");
    for (std::size_t i = first; i < std::size(fields); ++i) {
        SCOPED_TRACE(fields[i].name);
        const std::string_view text = songData.*fields[i].text;
        ASSERT_EQ(text.substr(0, converterOpening.size()), converterOpening);
        // The opening has matched by now, so the text is longer than the closing and the
        // subtraction cannot wrap round.
        ASSERT_EQ(text.substr(text.size() - converterClosing.size()), converterClosing);
        const json sheet = json::parse(text);
        EXPECT_EQ(sheet["baseBpm"], 116);
        ASSERT_EQ(sheet["musics"].size(), 1u);
        ASSERT_EQ(sheet["musics"][0]["scores"].size(), 2u);
        // Both lines are copied into named strings because the item views below point into them.
        const std::string notes = sheet["musics"][0]["scores"][0];
        const std::string rests = sheet["musics"][0]["scores"][1];
        const std::vector<std::string_view> noteItems = itemsOf(notes);
        const std::vector<std::string_view> restItems = itemsOf(rests);
        EXPECT_EQ(noteItems.size(), restItems.size());
        EXPECT_GT(noteItems.size(), 1u);
        for (std::string_view item : noteItems) {
            EXPECT_TRUE(item.ends_with("[L]")) << item;
        }
        for (std::string_view item : restItems) {
            EXPECT_EQ(item, "U");
        }
    }
}

}  // namespace
}  // namespace keyfall::songsheet
