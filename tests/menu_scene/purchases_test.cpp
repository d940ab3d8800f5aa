// Buying a locked song in its row: with exactly the price, one short, in the other currency, twice.

#include <gtest/gtest.h>

#include <algorithm>

#include "catalog/database_helper.h"
#include "catalog/game_stats.h"
#include "menu/screens/canvas_controller.h"
#include "menu/screens/menu_controller.h"
#include "menu/song_list/scroll_index_callback.h"
#include "platform/engine/animation/animator.h"
#include "tests/menu_scene/menu_world.h"

namespace keyfall::testing {
namespace {

using catalog::GameStats;
using catalog::SongInfo;

// One purchase: the price and its currency, both balances before the press, then whether the song
// is bought and both balances after it.
struct PurchaseCase {
    const char* name;
    std::int32_t currency;
    std::int32_t price;
    std::int64_t score;
    std::int64_t diamonds;
    bool bought;
    std::int64_t scoreAfter;
    std::int64_t diamondsAfter;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PurchaseCase; failures then print the case's name.
void PrintTo(const PurchaseCase& c, std::ostream* os) { *os << c.name; }

class Purchase : public ::testing::TestWithParam<PurchaseCase> {
protected:
    // Rewrites the first locked song that has a price to match the case, then sets both balances
    // and redraws, so the press meets exactly the numbers in the table.
    void SetUp() override {
        world.open();
        const PurchaseCase& c = GetParam();
        const auto& songs = *world.screen().canvas->songs;
        for (std::size_t i = 0; i < songs.size() && index < 0; ++i) {
            if (!songs[i]->isUnlock && songs[i]->scoreUnlock > 0) index = static_cast<int>(i);
        }
        // A fatal failure here keeps the lookup below from using -1 as an index, and GoogleTest
        // then skips the test body.
        ASSERT_GE(index, 0);
        song = songs[static_cast<std::size_t>(index)];
        song->typeUnlock = c.currency;
        song->scoreUnlock = c.price;
        // The new price goes to the database as well as to the list's record, so the two agree
        // before the purchase.
        catalog::DatabaseHelper::getInstance().updateSongInfo(*song);
        // The setter adds its argument to the total, so the difference is passed: with 300 held
        // and 1999 wanted, it receives 1699.
        GameStats::setTotalScore(c.score - GameStats::getTotalScore());
        GameStats::setTotalDiamonds(c.diamonds - GameStats::getTotalDiamonds());
        // The header and rows were drawn when the menu opened and must be redrawn to show the new
        // balances and price.
        world.screen().header->showTotals();
        world.screen().canvas->refreshCell();
    }
    MenuWorld world;
    int index = -1;
    catalog::SongInfoRef song;
};

TEST_P(Purchase, ChargesTheRightCurrencyOrOpensTheDialog) {
    const PurchaseCase& c = GetParam();
    world.press(index, "buy");
    // Looked up again by id, so the check is on what the database returns for the song.
    catalog::SongInfoRef stored = catalog::DatabaseHelper::getInstance().getSongAt(song->songId);
    EXPECT_EQ(stored->isUnlock, c.bought);
    EXPECT_EQ(GameStats::getTotalScore(), c.scoreAfter);
    EXPECT_EQ(GameStats::getTotalDiamonds(), c.diamondsAfter);
    EXPECT_EQ(world.shownScore(), std::to_string(c.scoreAfter));
    EXPECT_EQ(world.shownDiamonds(), std::to_string(c.diamondsAfter));
    // Each refusal opens the dialog, the unknown currency included, and a purchase must not.
    EXPECT_EQ(world.dialogOpen("notEnoughFunds"), !c.bought);
    menu::SongCell& row = world.row(index);
    EXPECT_EQ(row.normalPanel->activeInHierarchy(), c.bought);
    EXPECT_EQ(row.lockedPanel->activeInHierarchy(), !c.bought);
    const menu::CanvasController& canvas = *world.screen().canvas;
    const bool diamondPrice = c.currency == SongInfo::TYPE_DIAMOND;
    // Only the counter that paid slides out. After a refusal neither animator has a clip, so both
    // names are empty.
    EXPECT_EQ(canvas.diamondsAnim->currentClip(), c.bought && diamondPrice ? "SlideOut" : "");
    EXPECT_EQ(canvas.notesAnim->currentClip(), c.bought && !diamondPrice ? "SlideOut" : "");
}

// The cases sit on the edges: 2000 points buy at 2000 and leave 0, while 1999 are refused and stay
// 1999. A large balance in the other currency must not help, and currency 3 is refused although
// 100 of each would cover a price of 1.
INSTANTIATE_TEST_SUITE_P(
    Prices, Purchase,
    ::testing::Values(PurchaseCase{"exactly the points", SongInfo::TYPE_SCORE, 2000, 2000, 50, true, 0, 50},
                      PurchaseCase{"one point short", SongInfo::TYPE_SCORE, 2000, 1999, 50, false, 1999, 50},
                      PurchaseCase{"diamonds never pay points", SongInfo::TYPE_SCORE, 2000, 0, 5000, false, 0, 5000},
                      PurchaseCase{"exactly the diamonds", SongInfo::TYPE_DIAMOND, 10, 7, 10, true, 7, 0},
                      PurchaseCase{"points never pay diamonds", SongInfo::TYPE_DIAMOND, 10, 100000, 9, false, 100000,
                                   9},
                      PurchaseCase{"no known currency", 3, 1, 100, 100, false, 100, 100}),
    [](const auto& info) {
        // GoogleTest does not accept spaces in parameter names, so "one point short" becomes
        // "one_point_short".
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST(PurchaseOnce, ASecondPressOnTheBoughtRowChargesNothing) {
    MenuWorld world;
    world.open();
    const auto& songs = *world.screen().canvas->songs;
    int index = -1;
    for (std::size_t i = 0; i < songs.size() && index < 0; ++i) {
        if (!songs[i]->isUnlock && songs[i]->typeUnlock == SongInfo::TYPE_DIAMOND) index = static_cast<int>(i);
    }
    ASSERT_GE(index, 0);
    // Adds twice the price, so a second charge would be affordable and would show in the balance
    // instead of ending in the dialog.
    GameStats::setTotalDiamonds(songs[static_cast<std::size_t>(index)]->scoreUnlock * 2);
    world.screen().header->showTotals();
    menu::SongCell& row = world.row(index);
    row.buy();
    // Taken between the two calls, so the comparison sees only what the second one does.
    const std::int64_t left = GameStats::getTotalDiamonds();
    row.buy();
    EXPECT_EQ(GameStats::getTotalDiamonds(), left);
    EXPECT_FALSE(world.dialogOpen("notEnoughFunds"));
}

}  // namespace
}  // namespace keyfall::testing
