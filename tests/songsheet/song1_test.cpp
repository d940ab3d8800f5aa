#include <gtest/gtest.h>

#include <charconv>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/log.h"
#include "platform/text.h"
#include "songsheet/note_infos.h"
#include "songsheet/sheet_parser.h"

namespace keyfall::songsheet {
namespace {

using keyfall::split;

// The key numbers of one list, or none when a piece is not a plain decimal number.
std::vector<int> numbersOf(std::string_view list) {
    std::vector<int> numbers;
    for (std::string_view piece : split(list, ',')) {
        int number = 0;
        const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), number);
        if (piece.empty() || error != std::errc() || end != piece.data() + piece.size()) return {};
        numbers.push_back(number);
    }
    return numbers;
}

// Every step is one list of key numbers or two joined by "-", and every number names a key: the conversion
// drops a number it cannot name without a word, so a slip in the table would lose a note silently.
TEST(NoteInfosSong1, EveryStepIsKeysOfTheTable) {
    const NoteInfos infos;
    const KeyNumberTable table = keyNumberTable();
    for (const std::string& step : infos.song1) {
        SCOPED_TRACE(step);
        const std::vector<std::string_view> sides = split(step, '-');
        ASSERT_LE(sides.size(), 2u);
        for (std::string_view side : sides) {
            const std::vector<int> numbers = numbersOf(side);
            ASSERT_FALSE(numbers.empty());
            for (int number : numbers) EXPECT_TRUE(table.contains(number)) << "key " << number;
        }
    }
}

// The table and the sheet it converts to agree: the conversion reports no step, and the sheet reads as
// one part whose note line sounds once for each step, over a second line of rests as long.
TEST(NoteInfosSong1, ConvertsToASheetThatSoundsEveryStep) {
    const NoteInfos infos;
    engine::Log log;
    log.setEcho(false);
    const std::string text = NoteInfos::parseToNormalFormat(keyNumberTable(), infos.song1, log);
    ASSERT_FALSE(log.lines().empty());
    EXPECT_EQ(log.lines().size(), 1u) << log.lines().front().text;

    Sheet sheet;
    ASSERT_NO_THROW(sheet = parseSheet(text, "song1"));
    ASSERT_EQ(sheet.parts.size(), 1u);
    const std::vector<NoteLine>& lines = sheet.parts[0].lines;
    ASSERT_EQ(lines.size(), 2u);
    ASSERT_EQ(lines[0].items.size(), infos.song1.size());
    ASSERT_EQ(lines[1].items.size(), infos.song1.size());
    for (std::size_t i = 0; i < infos.song1.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i + 1) + " \"" + infos.song1[i] + "\"");
        EXPECT_FALSE(lines[0].items[i].isRest());
        EXPECT_TRUE(lines[1].items[i].isRest());
        EXPECT_EQ(lines[0].items[i].strokes.size(), infos.song1[i].find('-') == std::string::npos ? 1u : 2u);
    }
}

TEST(NoteInfosSong1, OpeningSteps) {
    const NoteInfos infos;
    const std::vector<std::string> opening = {"11,15,18,23", "11", "11", "11", "11", "15,18,23", "22", "4,16,20,23"};

    EXPECT_EQ(std::vector<std::string>(infos.song1.begin(), infos.song1.begin() + 8), opening);
    EXPECT_EQ(infos.baseBpm, 0);
    EXPECT_TRUE(infos.musics.empty());
}

}  // namespace
}  // namespace keyfall::songsheet
