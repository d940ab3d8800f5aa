// Reading a menu script: each step as written, and every mistake refused with its line.

#include "app/automation/menu_script.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace keyfall::app {
namespace {

using Kind = MenuStep::Kind;

TEST(MenuScript, ReadsEveryStepWithItsLine) {
    const std::vector<MenuStep> steps = parseMenuScript(
        "# a visit\n\ntab search\ntype Señorita 2\nscroll 12\npress 3 preview\nsticky\nvideo points\n"
        "rating dont-ask\nsound\nback\nwait 1.5\nscreenshot shot.png\n  tab home\r\ntype\ntiming\nautotap 20\n",
        true);
    ASSERT_EQ(steps.size(), 15u);
    EXPECT_EQ(steps[0].kind, Kind::Tab);
    EXPECT_EQ(steps[0].word, "search");
    EXPECT_EQ(steps[0].line, 3);
    EXPECT_EQ(steps[1].word, "Señorita 2");
    EXPECT_EQ(steps[2].index, 12);
    EXPECT_EQ(steps[3].index, 3);
    EXPECT_EQ(steps[3].word, "preview");
    EXPECT_EQ(steps[4].kind, Kind::Sticky);
    EXPECT_EQ(steps[5].word, "points");
    EXPECT_EQ(steps[6].word, "dont-ask");
    EXPECT_EQ(steps[7].kind, Kind::Sound);
    EXPECT_EQ(steps[8].kind, Kind::Back);
    EXPECT_DOUBLE_EQ(steps[9].seconds, 1.5);
    EXPECT_EQ(steps[10].word, "shot.png");
    EXPECT_EQ(steps[11].word, "home");
    // This line is indented and ends in a carriage return, and neither gets into the word.
    EXPECT_EQ(steps[11].line, 14);
    EXPECT_EQ(steps[12].kind, Kind::Type);
    // A bare type is accepted and carries empty text, whereas a bare tab is a mistake.
    EXPECT_EQ(steps[12].word, "");
    EXPECT_EQ(steps[13].kind, Kind::Timing);
    EXPECT_EQ(steps[14].kind, Kind::Autotap);
    EXPECT_EQ(steps[14].index, 20);
}

// The notch count goes into index, which scroll and press use for an item, but here it may be
// negative. The flag at tells whether a pointer position was given, so x and y are checked only
// for the second step.
TEST(MenuScript, ReadsWheelNotchesAndWhereThePointerStands) {
    const std::vector<MenuStep> steps = parseMenuScript("wheel 20\nwheel -3 at 348 407\n", false);
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].kind, Kind::Wheel);
    EXPECT_EQ(steps[0].index, 20);
    EXPECT_FALSE(steps[0].at);
    EXPECT_EQ(steps[1].index, -3);
    EXPECT_TRUE(steps[1].at);
    EXPECT_EQ(steps[1].x, 348);
    EXPECT_EQ(steps[1].y, 407);
}

// A script and the beginning of the message it must give; whatever follows that beginning is left
// free.
struct Mistake {
    const char* script;
    const char* message;
};

class MenuScriptMistakes : public ::testing::TestWithParam<Mistake> {};

// FAIL ends the test when no exception comes, so an accepted script cannot pass. Another type of
// exception fails it too, since only MenuScriptError is caught.
TEST_P(MenuScriptMistakes, AreRefusedNamingTheLine) {
    try {
        parseMenuScript(GetParam().script, false);
        FAIL() << "accepted";
    } catch (const MenuScriptError& error) {
        EXPECT_THAT(error.what(), ::testing::StartsWith(GetParam().message));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Steps, MenuScriptMistakes,
    ::testing::Values(Mistake{"tab home\ndance\n", "line 2: unknown step 'dance'"},
                      Mistake{"tab store", "line 1: tab takes home|music|search|settings, not 'store'"},
                      Mistake{"tab", "line 1: tab is written 'tab home|music|search|settings'"},
                      Mistake{"scroll -1", "line 1: scroll needs an item index of at least 0, not '-1'"},
                      Mistake{"scroll 1x", "line 1: scroll needs an item index"},
                      Mistake{"press 2", "line 1: press is written 'press INDEX play|buy|preview'"},
                      Mistake{"press 2 sing", "line 1: press takes play|buy|preview, not 'sing'"},
                      Mistake{"\n\nvideo gold", "line 3: video takes diamonds|points"},
                      Mistake{"rating maybe", "line 1: rating takes close|dont-ask|rate|thank-you"},
                      Mistake{"wait soon", "line 1: wait needs a number of seconds"},
                      Mistake{"wait nan", "line 1: wait needs a number of seconds"},
                      Mistake{"wait 9999", "line 1: wait needs a number of seconds from 0 to 3600"},
                      Mistake{"timing now", "line 1: timing is written 'timing'"},
                      Mistake{"autotap", "line 1: autotap is written 'autotap LATE_MS'"},
                      Mistake{"autotap -5", "line 1: autotap needs a number of milliseconds from 0 to 250"},
                      Mistake{"sticky now", "line 1: sticky is written 'sticky'"},
                      Mistake{"screenshot a.png", "line 1: screenshot needs the window"},
                      Mistake{"wheel", "line 1: wheel is written 'wheel NOTCHES [at X Y]'"},
                      Mistake{"wheel 3 at 10", "line 1: wheel is written 'wheel NOTCHES [at X Y]'"},
                      Mistake{"wheel 3 by 10 20", "line 1: wheel is written 'wheel NOTCHES [at X Y]'"},
                      Mistake{"wheel 0", "line 1: wheel needs a number of notches from -1000 to 1000 other than 0"},
                      Mistake{"wheel 5000", "line 1: wheel needs a number of notches"},
                      Mistake{"wheel 2 at -1 5", "line 1: wheel at needs window pixels from 0, not '-1'"}));

}  // namespace
}  // namespace keyfall::app
