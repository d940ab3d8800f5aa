#include "app/options.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace keyfall::app {
namespace {

struct Case {
    std::string name;
    std::vector<std::string_view> arguments;
    Options expected;
};
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// Default options with some changes.
Options with(void (*change)(Options&)) {
    Options options;
    change(options);
    return options;
}

class Parsing : public ::testing::TestWithParam<Case> {};

TEST_P(Parsing, RecordsWhatWasAsked) {
    Options got = parseOptions(GetParam().arguments);
    const Options& expected = GetParam().expected;
    EXPECT_EQ(got.command, expected.command);
    EXPECT_EQ(got.settings, expected.settings);
    EXPECT_EQ(got.help, expected.help);
    EXPECT_EQ(got.frames, expected.frames);
    EXPECT_EQ(got.screenshot, expected.screenshot);
    EXPECT_EQ(got.dataDir, expected.dataDir);
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, Parsing,
    ::testing::Values(
        Case{"Nothing", {}, {}}, Case{"Help", {"--help"}, with([](Options& o) { o.help = true; })},
        Case{"Frames", {"--frames", "5"}, with([](Options& o) { o.frames = 5; })},
        Case{"FramesWithEquals", {"--frames=12"}, with([](Options& o) { o.frames = 12; })},
        Case{"ScreenshotBeforeFrames", {"--screenshot", "out/shot.png", "--frames", "3"}, with([](Options& o) {
                 o.frames = 3;
                 o.screenshot = "out/shot.png";
             })},
        Case{"DataDir", {"--data-dir", "/tmp/kf"}, with([](Options& o) { o.dataDir = "/tmp/kf"; })},
        Case{"LastOneWins", {"--frames", "1", "--frames", "2"}, with([](Options& o) { o.frames = 2; })},
        Case{"CatalogCommand", {"catalog", "--data-dir", "/tmp/kf", "--settings", "s.json"}, with([](Options& o) {
                 o.command = Command::Catalog;
                 o.dataDir = "/tmp/kf";
                 o.settings = "s.json";
             })},
        Case{"StatsCommand", {"stats"}, with([](Options& o) { o.command = Command::Stats; })}),
    [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

struct ErrorCase {
    std::string name;
    std::vector<std::string_view> arguments;
    std::string message;
};
void PrintTo(const ErrorCase& c, std::ostream* out) { *out << c.name; }

class Refusing : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(Refusing, SaysWhatIsWrong) {
    try {
        parseOptions(GetParam().arguments);
        FAIL() << "accepted";
    } catch (const UsageError& error) {
        EXPECT_THAT(error.what(), ::testing::HasSubstr(GetParam().message));
    }
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, Refusing,
    ::testing::Values(ErrorCase{"UnknownOption", {"--fast"}, "unknown option '--fast'"},
                      ErrorCase{"SingleDash", {"-f"}, "unknown option '-f'"},
                      ErrorCase{"UnknownCommand", {"dance"}, "unknown command 'dance'"},
                      ErrorCase{"StrayWord", {"catalog", "now"}, "unexpected argument 'now'"},
                      ErrorCase{"CommandNotFirst", {"--data-dir", "/tmp/kf", "stats"}, "unexpected argument 'stats'"},
                      ErrorCase{"WindowOptionWithCommand", {"catalog", "--frames", "5"}, "--frames only goes with"},
                      ErrorCase{"MissingValue", {"--frames"}, "--frames needs a value: N"},
                      ErrorCase{"EmptyValue", {"--data-dir="}, "--data-dir needs a value: DIR"},
                      ErrorCase{
                          "NotANumber", {"--frames", "five"}, "--frames needs a whole number above 0, not 'five'"},
                      ErrorCase{"TrailingJunk", {"--frames", "5x"}, "not '5x'"},
                      ErrorCase{"Zero", {"--frames", "0"}, "not '0'"},
                      ErrorCase{"Negative", {"--frames", "-3"}, "not '-3'"},
                      ErrorCase{"TooBig", {"--frames", "99999999999"}, "not '99999999999'"},
                      ErrorCase{"SwitchWithValue", {"--help=yes"}, "--help takes no value"},
                      ErrorCase{"ScreenshotWithoutFrames", {"--screenshot", "a.png"}, "--screenshot needs --frames"}),
    [](const ::testing::TestParamInfo<ErrorCase>& info) { return info.param.name; });

TEST(Usage, HasOneLineForEachOption) {
    std::istringstream text(usage());
    std::vector<std::string> optionLines;
    for (std::string line; std::getline(text, line);) {
        if (line.starts_with("  --")) optionLines.push_back(line);
    }
    ASSERT_EQ(optionLines.size(), 5u);
    EXPECT_THAT(optionLines[0], ::testing::StartsWith("  --help "));
    EXPECT_THAT(optionLines[1], ::testing::StartsWith("  --frames N "));
    EXPECT_THAT(optionLines[2], ::testing::StartsWith("  --screenshot FILE "));
    EXPECT_THAT(optionLines[3], ::testing::StartsWith("  --data-dir DIR "));
    EXPECT_THAT(optionLines[4], ::testing::StartsWith("  --settings FILE "));
    EXPECT_THAT(usage(), ::testing::HasSubstr("\n  catalog "));
    EXPECT_THAT(usage(), ::testing::HasSubstr("\n  stats "));
}

}  // namespace
}  // namespace keyfall::app
