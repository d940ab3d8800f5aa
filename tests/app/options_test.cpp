/*
 * Checks how a command line becomes an Options value. Two tables drive it: one pairs argument
 * lists with the options they must give, the other with part of the UsageError text they must
 * raise. Both go through parseOptions, whose result or exception is all that is looked at, so the
 * cases share no state and may run in any order. A last test holds the usage text to a fixed list
 * of options in a fixed order.
 */
#include "app/program/options.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace keyfall::app {
namespace {

// One accepted command line. The name becomes part of the test's name, so it must be unique within
// the table and made of letters and digits. The argument views point at string literals, which
// outlive the tests; a view of a temporary string would dangle.
struct Case {
    std::string name;
    std::vector<std::string_view> arguments;
    Options expected;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// Case. Without it a failing parameter would be printed as raw bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// Default options with some changes.
Options with(void (*change)(Options&)) {
    // Fields the change leaves alone keep their defaults, so a case also checks that its arguments
    // disturb nothing else among the compared fields. A lambda without captures converts to the
    // plain function pointer; one that captures would not compile here.
    Options options;
    change(options);
    return options;
}

class Parsing : public ::testing::TestWithParam<Case> {};

// An unexpected UsageError is not caught here; GoogleTest reports it as a failure. The comparisons
// are EXPECT, not ASSERT, so one run shows each compared field that differs.
TEST_P(Parsing, RecordsWhatWasAsked) {
    Options got = parseOptions(GetParam().arguments);
    const Options& expected = GetParam().expected;
    EXPECT_EQ(got.command, expected.command);
    EXPECT_EQ(got.settings, expected.settings);
    EXPECT_EQ(got.help, expected.help);
    EXPECT_EQ(got.frames, expected.frames);
    EXPECT_EQ(got.screenshot, expected.screenshot);
    EXPECT_EQ(got.dataDir, expected.dataDir);
    EXPECT_EQ(got.songId, expected.songId);
    EXPECT_EQ(got.headless, expected.headless);
    EXPECT_EQ(got.autoplay, expected.autoplay);
    EXPECT_EQ(got.missAfter, expected.missAfter);
    EXPECT_EQ(got.laps, expected.laps);
    EXPECT_EQ(got.atOffer, expected.atOffer);
    EXPECT_EQ(got.seed, expected.seed);
    EXPECT_EQ(got.maxFrames, expected.maxFrames);
    EXPECT_EQ(got.report, expected.report);
    EXPECT_EQ(got.pauseAt, expected.pauseAt);
    EXPECT_EQ(got.script, expected.script);
    EXPECT_EQ(got.fullscreen, expected.fullscreen);
    EXPECT_EQ(got.audioLatencyMs, expected.audioLatencyMs);
    EXPECT_EQ(got.audioOffsetMs, expected.audioOffsetMs);
    EXPECT_EQ(got.autotapLateMs, expected.autotapLateMs);
    EXPECT_EQ(got.autotapSpreadMs, expected.autotapSpreadMs);
    EXPECT_EQ(got.save, expected.save);
}

// The function at the end names each instance after its case instead of by number. LastOneWins
// settles repeats: --frames 1 followed by --frames 2 leaves 2.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, Parsing,
    ::testing::Values(
        Case{"Nothing", {}, {}}, Case{"Help", {"--help"}, with([](Options& o) { o.help = true; })},
        Case{"Frames", {"--frames", "5"}, with([](Options& o) { o.frames = 5; })},
        Case{"FramesWithEquals", {"--frames=12"}, with([](Options& o) { o.frames = 12; })},
        Case{"ScreenshotBeforeFrames", {"--screenshot", "out/shot.png", "--frames", "3"}, with([](Options& o) {
                 // --screenshot is refused without --frames, yet may come before it, so that check
                 // has to wait until the whole line has been read.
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
        Case{"StatsCommand", {"stats"}, with([](Options& o) { o.command = Command::Stats; })},
        Case{"FullscreenWindow", {"--fullscreen"}, with([](Options& o) { o.fullscreen = true; })},
        Case{"FullscreenPlay", {"play", "2", "--fullscreen"}, with([](Options& o) {
                 o.command = Command::Play;
                 o.songId = 2;
                 o.fullscreen = true;
             })},
        Case{"PlayASong", {"play", "4"}, with([](Options& o) {
                 o.command = Command::Play;
                 o.songId = 4;
             })},
        Case{"PlayHeadlessWithTheAutomaticPlayer",
             {"play", "--headless", "12", "--autoplay", "--miss-after", "0", "--laps=2", "--at-offer", "give-up",
              "--seed", "0", "--max-frames", "900", "--report", "-"},
             with([](Options& o) {
                 // A space and an equals sign both introduce a value, as --miss-after 0 and
                 // --laps=2 show. Zero is a proper value for --miss-after and --seed, though
                 // --frames refuses it. The single dash after --report is its value, not an
                 // unknown option.
                 o.command = Command::Play;
                 o.songId = 12;
                 o.headless = true;
                 o.autoplay = true;
                 o.missAfter = 0;
                 o.laps = 2;
                 o.atOffer = OfferChoice::GiveUp;
                 o.seed = 0u;
                 o.maxFrames = 900;
                 o.report = "-";
             })},
        Case{"OptionsBeforeTheCommand", {"--data-dir", "/tmp/kf", "stats"}, with([](Options& o) {
                 // The path is used up as the value of --data-dir, so stats is the first free word
                 // and becomes the command.
                 o.command = Command::Stats;
                 o.dataDir = "/tmp/kf";
             })},
        Case{"PlayOptionsBeforeTheCommandAndTheSong",
             {"--headless", "--data-dir=/tmp/kf", "--max-frames", "30", "play", "--seed", "5", "3"},
             with([](Options& o) {
                 // Here 30 and 5 belong to the options before them, which leaves play as the
                 // command and 3 as the song. --headless and --max-frames are met before the
                 // command is known, so whether they fit it can be judged only afterwards.
                 o.command = Command::Play;
                 o.songId = 3;
                 o.headless = true;
                 o.dataDir = "/tmp/kf";
                 o.maxFrames = 30;
                 o.seed = 5u;
             })},
        Case{"DriveTheMenuFromAScript",
             {"menu", "--headless", "--script", "steps.txt", "--autoplay", "--at-offer", "give-up", "--report", "-"},
             with([](Options& o) {
                 o.command = Command::Menu;
                 o.headless = true;
                 o.script = "steps.txt";
                 o.autoplay = true;
                 o.atOffer = OfferChoice::GiveUp;
                 o.report = "-";
             })},
        Case{"AppPausesInTheOrderGiven",
             {"play", "3", "--pause-at", "20", "--pause-at=0.5", "--pause-at", "10"},
             with([](Options& o) {
                 o.command = Command::Play;
                 o.songId = 3;
                 // --pause-at adds to a list where --frames replaces its value: 20, 0.5 and 10
                 // stay in the order given, unsorted. Fractions of a second are allowed.
                 o.pauseAt = {20, 0.5, 10};
             })},
        Case{"ALatencyDeviceAndAnEarlyOffset",
             {"play", "3", "--headless", "--autoplay", "--audio-latency-ms", "40", "--audio-offset-ms=-15",
              "--audio-rate", "48000"},
             with([](Options& o) {
                 o.command = Command::Play;
                 o.songId = 3;
                 o.headless = true;
                 o.autoplay = true;
                 o.audioLatencyMs = 40;
                 // A negative offset is allowed down to -250, so -15 is well inside; here an
                 // equals sign joins it to its option.
                 o.audioOffsetMs = -15;
                 o.audioRate = 48000;
             })},
        Case{"AnAutomaticCalibration",
             {"calibrate", "--headless", "--audio-latency-ms", "30", "--autotap-late-ms", "5", "--autotap-spread-ms",
              "40", "--save", "--report", "-"},
             with([](Options& o) {
                 // Under calibrate both --headless and --save need --autotap-late-ms, and giving
                 // it once satisfies them together. With neither of them, as in the next case, the
                 // command can stand alone.
                 o.command = Command::Calibrate;
                 o.headless = true;
                 o.audioLatencyMs = 30;
                 o.autotapLateMs = 5;
                 o.autotapSpreadMs = 40;
                 o.save = true;
                 o.report = "-";
             })},
        Case{"CalibrationByHand", {"calibrate"}, with([](Options& o) { o.command = Command::Calibrate; })}),
    [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

struct ErrorCase {
    std::string name;
    std::vector<std::string_view> arguments;
    std::string message;
};
void PrintTo(const ErrorCase& c, std::ostream* out) { *out << c.name; }

class Refusing : public ::testing::TestWithParam<ErrorCase> {};

// HasSubstr lets a case pin only the telling part of a message. FAIL returns at once when
// parseOptions accepts the line, and an exception other than UsageError escapes the catch and
// fails the test as well.
TEST_P(Refusing, SaysWhatIsWrong) {
    try {
        parseOptions(GetParam().arguments);
        FAIL() << "accepted";
    } catch (const UsageError& error) {
        EXPECT_THAT(error.what(), ::testing::HasSubstr(GetParam().message));
    }
}

// Limits are tried one step outside: offsets run from -250 to 500, so -251 and 501 are refused,
// and rates from 8000 to 192000, so 7999 and 192001 are. 2147483647 fits a 32-bit int and is still
// out of range. A number must fill its whole word, so 5x and 48k fail. The word after an option
// that wants a value is its value even with a leading dash, so --seed -1 complains of the number.
// --screenshot needs --frames in the window but --max-frames in a play.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, Refusing,
    ::testing::Values(
        ErrorCase{"UnknownOption", {"--fast"}, "unknown option '--fast'"},
        ErrorCase{"SingleDash", {"-f"}, "unknown option '-f'"},
        ErrorCase{"UnknownCommand", {"dance"}, "unknown command 'dance'"},
        ErrorCase{"StrayWord", {"catalog", "now"}, "unexpected argument 'now'"},
        ErrorCase{"UnknownCommandAfterOptions", {"--data-dir", "/tmp/kf", "dance"}, "unknown command 'dance'"},
        ErrorCase{
            "PlayOptionBeforeADataCommand", {"--autoplay", "catalog"}, "--autoplay does not go with this command"},
        ErrorCase{
            "HeadlessWithNobodyPlaying", {"play", "1", "--headless"}, "--headless needs --autoplay, or --max-frames"},
        ErrorCase{"WindowOptionWithCommand", {"catalog", "--frames", "5"}, "--frames does not go with this command"},
        ErrorCase{"PlayOptionInTheWindow", {"--autoplay"}, "--autoplay does not go with the game's window"},
        ErrorCase{"PlayOptionWithData", {"stats", "--seed", "3"}, "--seed does not go with this command"},
        ErrorCase{"PlayWithoutSong", {"play", "--headless"}, "play needs the song's id"},
        ErrorCase{"MenuWithoutScript", {"menu", "--headless"}, "menu needs the steps to perform"},
        ErrorCase{
            "HeadlessCalibrationWithNobodyTapping", {"calibrate", "--headless"}, "--headless needs --autotap-late-ms"},
        ErrorCase{"SavingWhatNobodyTapped", {"calibrate", "--save"}, "--save needs --autotap-late-ms"},
        ErrorCase{"AutotapInAPlay",
                  {"play", "1", "--autotap-late-ms", "0"},
                  "--autotap-late-ms does not go with this command"},
        ErrorCase{"AutotapEarly", {"calibrate", "--autotap-late-ms", "-5"}, "at least 0, not '-5'"},
        ErrorCase{"ScriptInTheWindow", {"--script", "s.txt"}, "--script does not go with the game's window"},
        ErrorCase{"PauseInTheMenu",
                  {"menu", "--script", "s.txt", "--pause-at", "3"},
                  "--pause-at does not go with this command"},
        ErrorCase{"PlayTwoSongs", {"play", "1", "2"}, "unexpected argument '2'"},
        ErrorCase{"SongIdNotANumber", {"play", "jingle"}, "play needs a whole number of at least 1"},
        ErrorCase{"UnknownOfferChoice", {"play", "1", "--at-offer", "pay"}, "--at-offer takes diamonds"},
        ErrorCase{"NegativeSeed", {"play", "1", "--seed", "-1"}, "not '-1'"},
        ErrorCase{"PauseBeforeTheSong",
                  {"play", "1", "--pause-at", "-2"},
                  "--pause-at needs a number of seconds of at least 0, not '-2'"},
        ErrorCase{"PauseAtNoTime", {"play", "1", "--pause-at", "soon"}, "not 'soon'"},
        ErrorCase{"PauseNeverComes", {"play", "1", "--pause-at", "inf"}, "not 'inf'"},
        ErrorCase{"PauseInTheWindow", {"--pause-at", "3"}, "--pause-at does not go with the game's window"},
        ErrorCase{
            "PlayScreenshotWithoutFrames", {"play", "1", "--screenshot", "a.png"}, "--screenshot needs --max-frames"},
        ErrorCase{"HeadlessScreenshot",
                  {"play", "1", "--headless", "--max-frames", "9", "--screenshot", "a.png"},
                  "--screenshot needs the window"},
        ErrorCase{"HeadlessFullscreen",
                  {"play", "1", "--headless", "--autoplay", "--fullscreen"},
                  "--fullscreen needs the window"},
        ErrorCase{"FullscreenData", {"stats", "--fullscreen"}, "--fullscreen does not go with this command"},
        ErrorCase{"MissingValue", {"--frames"}, "--frames needs a value: N"},
        ErrorCase{"EmptyValue", {"--data-dir="}, "--data-dir needs a value: DIR"},
        ErrorCase{"NotANumber", {"--frames", "five"}, "--frames needs a whole number of at least 1, not 'five'"},
        ErrorCase{"TrailingJunk", {"--frames", "5x"}, "not '5x'"}, ErrorCase{"Zero", {"--frames", "0"}, "not '0'"},
        ErrorCase{"Negative", {"--frames", "-3"}, "not '-3'"},
        ErrorCase{"TooBig", {"--frames", "99999999999"}, "not '99999999999'"},
        ErrorCase{"SwitchWithValue", {"--help=yes"}, "--help takes no value"},
        ErrorCase{"ScreenshotWithoutFrames", {"--screenshot", "a.png"}, "--screenshot needs --frames"},
        ErrorCase{
            "LatencyWithoutHeadless", {"play", "1", "--audio-latency-ms", "40"}, "--audio-latency-ms needs --headless"},
        ErrorCase{"OffsetBeyondASecond", {"play", "1", "--audio-offset-ms", "-1001"}, "not '-1001'"},
        ErrorCase{"OffsetEarlierThanTheStepperGoes",
                  {"play", "1", "--audio-offset-ms", "-251"},
                  "--audio-offset-ms needs a whole number from -250 to 500, not '-251'"},
        ErrorCase{"OffsetLaterThanTheStepperGoes", {"calibrate", "--audio-offset-ms", "501"}, "not '501'"},
        ErrorCase{"OffsetOfNoEnd", {"menu", "--audio-offset-ms", "2147483647"}, "not '2147483647'"},
        ErrorCase{"RateBelowTelephones",
                  {"play", "1", "--audio-rate", "7999"},
                  "--audio-rate needs a whole number from 8000 to 192000, not '7999'"},
        ErrorCase{"RateBeyondStudios", {"menu", "--audio-rate", "192001"}, "not '192001'"},
        ErrorCase{"RateInKilohertz", {"calibrate", "--audio-rate", "48k"}, "not '48k'"}),
    [](const ::testing::TestParamInfo<ErrorCase>& info) { return info.param.name; });

// Ties the help text to the option list: adding, removing or reordering an option in usage() fails
// here until expected is changed to match.
TEST(Usage, HasOneLineForEachOption) {
    std::istringstream text(usage());
    std::vector<std::string> optionLines;
    for (std::string line; std::getline(text, line);) {
        // Two spaces and two dashes mark the start of an option's entry. Command lines, which have
        // a word after the two spaces, and more deeply indented lines are passed over.
        if (line.starts_with("  --")) optionLines.push_back(line);
    }
    // The space that ends each entry is part of the check: "--frames N " does not match a line
    // whose placeholder is longer, such as NUMBER.
    const std::vector<std::string> expected = {"--help ",
                                               "--frames N ",
                                               "--screenshot FILE ",
                                               "--script FILE ",
                                               "--headless ",
                                               "--autoplay ",
                                               "--miss-after N ",
                                               "--laps N ",
                                               "--at-offer CHOICE ",
                                               "--fullscreen ",
                                               "--pause-at SECONDS ",
                                               "--seed N ",
                                               "--max-frames N ",
                                               "--audio-latency-ms L ",
                                               "--audio-offset-ms N ",
                                               "--audio-rate HZ ",
                                               "--autotap-late-ms L ",
                                               "--autotap-spread-ms S ",
                                               "--save ",
                                               "--report FILE ",
                                               "--data-dir DIR ",
                                               "--settings FILE "};
    // ASSERT stops the test on a different count, since the loop below indexes optionLines up to
    // the size of expected and would read past the end of a shorter one.
    ASSERT_EQ(optionLines.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_THAT(optionLines[i], ::testing::StartsWith("  " + expected[i]));
    }
    // The newline in front pins each command to the start of a line, so a mention of play within a
    // description does not count.
    EXPECT_THAT(usage(), ::testing::HasSubstr("\n  play "));
    EXPECT_THAT(usage(), ::testing::HasSubstr("\n  menu "));
    EXPECT_THAT(usage(), ::testing::HasSubstr("\n  catalog "));
    EXPECT_THAT(usage(), ::testing::HasSubstr("\n  stats "));
}

}  // namespace
}  // namespace keyfall::app
