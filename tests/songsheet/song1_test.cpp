#include "songsheet/note_infos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text.h"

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

TEST(NoteInfosSong1, MakeUp) {
    const NoteInfos infos;
    int singles = 0;
    int lists = 0;
    int pairs = 0;
    int lowest = 61;
    int highest = 1;
    for (const std::string& step : infos.song1) {
        SCOPED_TRACE(step);
        const std::vector<std::string_view> sides = split(step, '-');
        ASSERT_LE(sides.size(), 2u);
        for (std::string_view side : sides) {
            const std::vector<int> numbers = numbersOf(side);
            ASSERT_FALSE(numbers.empty());
            for (int number : numbers) {
                lowest = std::min(lowest, number);
                highest = std::max(highest, number);
            }
        }
        if (sides.size() == 2) {
            ++pairs;
        } else if (step.find(',') == std::string::npos) {
            ++singles;
        } else {
            ++lists;
        }
    }
    EXPECT_EQ(infos.song1.size(), 704u);
    EXPECT_EQ(singles, 432);
    EXPECT_EQ(lists, 258);
    EXPECT_EQ(pairs, 14);
    EXPECT_EQ(lowest, 1);
    EXPECT_EQ(highest, 54);
}

TEST(NoteInfosSong1, OpeningSteps) {
    const NoteInfos infos;
    const std::vector<std::string> opening = {"11,15,18,23", "11",  "11",         "11",
                                              "11",          "15,18,23", "22", "4,16,20,23"};

    EXPECT_EQ(std::vector<std::string>(infos.song1.begin(), infos.song1.begin() + 8), opening);
    EXPECT_EQ(infos.baseBpm, 0);
    EXPECT_TRUE(infos.musics.empty());
}

}  // namespace
}  // namespace keyfall::songsheet
