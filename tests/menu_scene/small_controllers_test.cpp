// The menu's small controllers where a player meets them: the rating prompt's answers, the older
// rows' purchase, and the header that pays and charges diamonds.

#include <gtest/gtest.h>

#include "catalog/game_stats.h"
#include "menu/screens/canvas_controller.h"
#include "menu/screens/header_controller.h"
#include "menu/song_list/button_controller.h"
#include "menu/song_list/scroll_index_callback.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/ui/widgets/button.h"
#include "platform/engine/ui/widgets/text.h"
#include "tests/menu_scene/menu_world.h"

namespace keyfall::testing {
namespace {

using catalog::GameStats;

// One answer button and the state expected after it is clicked: whether the prompt may be asked
// again, whether it is still open, whether the thanks are showing and whether the store was
// opened.
struct Answer {
    const char* name;
    bool asksAgain;
    bool promptOpen;
    bool thanked;
    bool storeOpened;
};

class RatingAnswers : public ::testing::TestWithParam<Answer> {};

TEST_P(RatingAnswers, EveryAnswerButCloseStopsThePromptForGood) {
    const Answer& a = GetParam();
    MenuWorld world;
    world.open();
    // Opens the prompt directly, which spares the six runs that would otherwise lead to it.
    world.screen().canvas->showDialogRating();
    world.frames(1);
    ASSERT_TRUE(world.dialogOpen("rating"));
    world.click(world.screen().ratingAnswers.at(a.name)->object());
    EXPECT_EQ(GameStats::canAskRatingAgain(), a.asksAgain);
    EXPECT_EQ(world.dialogOpen("rating"), a.promptOpen);
    EXPECT_EQ(world.screen().dialogs.at("rating")->find("Card/ThankYou")->activeInHierarchy(), a.thanked);
    // Any recorded URL counts as opening the store; the address itself is not compared.
    EXPECT_EQ(!world.urls().urls.empty(), a.storeOpened);
    // A prompt that may not ask again stays shut.
    world.screen().canvas->ratingDialog->setActive(false);
    // "thank-you" leaves the dialog open, so it was shut by hand just above; whatever is open now
    // was opened by this call.
    world.screen().canvas->showDialogRating();
    EXPECT_EQ(world.dialogOpen("rating"), a.asksAgain);
}

// Only "close" lets the prompt ask again. "rate" shuts it and opens the store, while "thank-you"
// keeps it open to show the thanks.
INSTANTIATE_TEST_SUITE_P(Answers, RatingAnswers,
                         ::testing::Values(Answer{"close", true, false, false, false},
                                           Answer{"dont-ask", false, false, false, false},
                                           Answer{"rate", false, false, false, true},
                                           Answer{"thank-you", false, true, true, false}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             // GoogleTest does not accept hyphens in parameter names, so
                             // "dont-ask" becomes "dontask".
                             std::erase(name, '-');
                             return name;
                         });

TEST(OlderRowLayout, ABuyButtonTurnsItsRowAndNumbersItBySongId) {
    MenuWorld world;
    world.open();
    const auto& songs = *world.screen().canvas->songs;
    // The search below has no end check, so the catalogue must hold at least one locked song.
    int index = 0;
    while (songs[static_cast<std::size_t>(index)]->isUnlock) ++index;
    const catalog::SongInfoRef song = songs[static_cast<std::size_t>(index)];
    // Both balances grow by the price, so the purchase is covered whichever of the two currencies
    // the song asks for.
    GameStats::setTotalScore(song->scoreUnlock);
    GameStats::setTotalDiamonds(song->scoreUnlock);
    menu::SongCell& row = world.row(index);
    // Buys through the row's script, not through the row's own buy as the other purchase tests do.
    row.script->buy();
    EXPECT_TRUE(song->isUnlock);
    EXPECT_TRUE(row.normalPanel->activeInHierarchy());
    EXPECT_FALSE(row.lockedPanel->activeInHierarchy());
    // This path numbers the row by song id, whereas rows drawn by the list show their position
    // plus one.
    EXPECT_EQ(row.normalOrder->text, std::to_string(song->songId));
    EXPECT_FALSE(row.object().find("ItemListTemplate/ButtonWrapper/PlayButtonCustomSpeed")->activeSelf());
    EXPECT_EQ(row.btnController->songInfo, song);
}

TEST(HeaderCounters, SlidingADiamondOutChargesTwoButNeverBelowZero) {
    MenuWorld world;
    world.open();
    // Builds a separate header with its own two text widgets, so the checks read this controller
    // and not the menu's header.
    engine::Object& header = world.engine().scene().createObject("Header");
    auto& diamonds = header.createChild("Diamonds").addComponent<ui::Text>();
    auto& points = header.createChild("Points").addComponent<ui::Text>();
    auto& controller = header.addComponent<menu::HeaderController>();
    controller.numberDiamonds = &diamonds;
    controller.numberPoint = &points;
    // The setter adds, so this brings the total to exactly 1, less than the charge of two.
    GameStats::setTotalDiamonds(1 - GameStats::getTotalDiamonds());
    world.frames(1);
    EXPECT_EQ(diamonds.text, "1");
    // 1 - 2 would be -1; the total must stop at 0, and the text must follow at once, with no frame
    // run in between.
    controller.slideOutDiamonds();
    EXPECT_EQ(GameStats::getTotalDiamonds(), 0);
    EXPECT_EQ(diamonds.text, "0");
    // Counts up from the floor: 0 + 5 shows 5, so the missing diamond was not kept as a debt.
    controller.win(5);
    EXPECT_EQ(diamonds.text, "5");
}

}  // namespace
}  // namespace keyfall::testing
