// The song list's rows: the face each shows, what it reads from the song, and the binding as the
// list scrolls through the whole catalog.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "catalog/database_helper.h"
#include "catalog/song_figures.h"
#include "menu/launcher/menu_wrapper.h"
#include "menu/previews/song_trailer_controller.h"
#include "menu/screens/canvas_controller.h"
#include "menu/song_list/button_controller.h"
#include "menu/song_list/scroll_index_callback.h"
#include "platform/engine/ui/layout/rect_transform.h"
#include "platform/engine/ui/lists/loop_vertical_list.h"
#include "platform/engine/ui/widgets/image.h"
#include "platform/engine/ui/widgets/text.h"
#include "tests/menu_scene/menu_world.h"

namespace keyfall::testing {
namespace {

class SongRows : public ::testing::Test {
protected:
    void SetUp() override { world.open(); }
    menu::CanvasController& canvas() { return *world.screen().canvas; }
    // Stores a change to the song at `index` of the list and has the list read the store again.
    void change(int index, const std::function<void(catalog::SongInfo&)>& edit) {
        // The edit is stored before the list reinitialises, so that reinitAllSong() finds the new
        // values; the frame after it lets the rows take them on before a test looks.
        catalog::SongInfoRef song = (*canvas().songs)[static_cast<std::size_t>(index)];
        edit(*song);
        catalog::DatabaseHelper::getInstance().updateSongInfo(*song);
        canvas().reinitAllSong();
        world.frames(1);
    }
    MenuWorld world;
};

// `stars` is how MenuWorld::stars() spells a row's three places: `-` for an empty one, `*` for a
// star, `C` for a crown.
struct LevelCase {
    int level;
    const char* stars;
};

class RowLevels : public SongRows, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(RowLevels, ShowStarsUpToThreeAndCrownsBeyond) {
    change(0, [](catalog::SongInfo& song) { song.numberStarsReach = GetParam().level; });
    EXPECT_EQ(MenuWorld::stars(world.row(0)), GetParam().stars);
}

// The cases sit on both sides of the change from stars to crowns. Level 3 fills all three places
// with stars; level 4 starts again with one crown and no stars, and 6 gives 6 - 3 = 3 crowns.
INSTANTIATE_TEST_SUITE_P(Levels, RowLevels,
                         ::testing::Values(LevelCase{0, "---"}, LevelCase{2, "**-"}, LevelCase{3, "***"},
                                           LevelCase{4, "C--"}, LevelCase{5, "CC-"}, LevelCase{6, "CCC"}));

TEST_F(SongRows, ANormalRowShowsItsPositionFromOneTitleAndBestScore) {
    change(1, [](catalog::SongInfo& song) { song.bestScore = 321; });
    menu::SongCell& row = world.row(1);
    EXPECT_TRUE(row.normalPanel->activeInHierarchy());
    EXPECT_FALSE(row.lockedPanel->activeInHierarchy());
    EXPECT_EQ(row.normalOrder->text, "2");
    EXPECT_EQ(row.normalTitleText->text, "Time To Grow");
    EXPECT_EQ(row.normalScore->text, "321");
    EXPECT_EQ(world.row(0).normalOrder->text, "1");
}

TEST_F(SongRows, ALockedRowShowsItsPriceInItsCurrency) {
    const auto& songs = *canvas().songs;
    // Finds the first song that is both locked and priced in the given currency. A price above
    // zero is required because a song that costs nothing shows the normal face even when its
    // record says locked.
    auto firstLocked = [&](std::int32_t type) {
        for (std::size_t i = 0; i < songs.size(); ++i) {
            if (!songs[i]->isUnlock && songs[i]->scoreUnlock > 0 && songs[i]->typeUnlock == type)
                return static_cast<int>(i);
        }
        // Thrown rather than asserted: gtest's fatal assertions need a function returning void,
        // and this lambda returns an index.
        throw std::logic_error("the catalog has no such locked song");
    };
    for (std::int32_t type : {catalog::SongInfo::TYPE_SCORE, catalog::SongInfo::TYPE_DIAMOND}) {
        const int index = firstLocked(type);
        menu::SongCell& row = world.row(index);
        EXPECT_TRUE(row.lockedPanel->activeInHierarchy());
        EXPECT_FALSE(row.normalPanel->activeInHierarchy());
        EXPECT_EQ(row.lockedOrder->text, std::to_string(index + 1));
        EXPECT_EQ(row.lockedPointUnlocked->text, std::to_string(songs[static_cast<std::size_t>(index)]->scoreUnlock));
        EXPECT_TRUE(ui::shows(*row.lockedImg, type == catalog::SongInfo::TYPE_DIAMOND ? row.diamond : row.notes));
    }
}

TEST_F(SongRows, ASongThatCostsNothingIsPlayableWhateverItsRecordSays) {
    // The record is made to contradict itself, locked but with a price of 0, and the price has to
    // win.
    change(2, [](catalog::SongInfo& song) {
        song.isUnlock = false;
        song.scoreUnlock = 0;
    });
    EXPECT_TRUE(world.row(2).normalPanel->activeInHierarchy());
}

TEST_F(SongRows, ARowBoundWhileItsListIsHiddenSwitchesItsFaces) {
    const auto& songs = *canvas().songs;
    const auto locked = std::find_if(songs.begin(), songs.end(), [](const auto& s) { return !s->isUnlock; });
    ASSERT_NE(locked, songs.end());
    const int index = static_cast<int>(locked - songs.begin());
    menu::SongCell& row = world.row(index);
    // The search above looks at isUnlock alone, so it could also meet a song without a price,
    // whose row shows its normal face; the test stops here in that case, since no switch could be
    // seen.
    ASSERT_TRUE(row.lockedPanel->activeSelf());
    world.tab("settings");
    (*locked)->isUnlock = true;
    // The song was changed in place, without the store or a refresh of the list, so this direct
    // bind is what has to switch the faces while the settings tab is in front.
    row.ScrollCellIndex(index);
    EXPECT_TRUE(row.normalPanel->activeSelf());
    EXPECT_FALSE(row.lockedPanel->activeSelf());
}

TEST_F(SongRows, ScrollingThroughTheCatalogBindsEveryRowToItsSong) {
    const auto& songs = *canvas().songs;
    ui::LoopVerticalList& list = *world.screen().songList;
    const float step = list.rowHeight + list.spacing;
    std::vector<bool> seen(songs.size(), false);
    // Moves by 0.7 of a row, less than a full one, so no row is jumped over and the stops fall at
    // different fractions of a row. The limit lies one row past the end, so some stop reaches the
    // end even when the steps do not land on it: with an end at 10 rows, the last stops are 9.8
    // and 10.5.
    for (float position = 0; position <= list.maxScrollPosition() + step; position += step * 0.7f) {
        list.setScrollPosition(position);
        world.frames(1);
        for (menu::SongCell* cell : list.object().findAllInChildren<menu::SongCell>(false)) {
            if (!cell->object().activeInHierarchy()) continue;
            // The cast turns a negative songIndex into a huge number, so the one comparison below
            // rejects indexes at both ends before songs[index] is read.
            const auto index = static_cast<std::size_t>(cell->songIndex);
            ASSERT_LT(index, songs.size());
            ASSERT_EQ(cell->songInfo, songs[index]);
            const bool normal = cell->normalPanel->activeInHierarchy();
            EXPECT_EQ((normal ? cell->normalTitleText : cell->lockedTitleText)->text, songs[index]->songName);
            EXPECT_EQ((normal ? cell->normalOrder : cell->lockedOrder)->text, std::to_string(index + 1));
            seen[index] = true;
        }
    }
    // A song seen at several stops only sets its flag again, so the count equals the size exactly
    // when every song was on an active row at least once.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), true), static_cast<long>(songs.size()));
}

// A click on a row's card, off its buttons, does what the row's own button does.
struct CardClick {
    const char* name;
    bool locked;
    const char* part;  // under the row, where the pointer goes
    // gtest finds this through argument-dependent lookup and prints the case's name in its
    // messages instead of the bytes of the struct.
    friend void PrintTo(const CardClick& c, std::ostream* out) { *out << c.name; }
};

class RowCardClicks : public SongRows, public ::testing::WithParamInterface<CardClick> {
protected:
    int firstRow(bool locked) {
        const auto& songs = *canvas().songs;
        // Unequal flags mean a match: with `locked` true the search stops at the first song whose
        // isUnlock is false, with `locked` false at the first whose isUnlock is true.
        const auto at = std::find_if(songs.begin(), songs.end(), [&](const auto& s) { return s->isUnlock != locked; });
        return static_cast<int>(at - songs.begin());
    }
};

TEST_P(RowCardClicks, PlayAnUnlockedSongOrPreviewALockedOne) {
    const int index = firstRow(GetParam().locked);
    menu::SongCell& row = world.row(index);
    engine::Object* part = row.object().find(GetParam().part);
    ASSERT_NE(part, nullptr);
    world.click(*part);
    if (GetParam().locked) {
        ASSERT_TRUE(world.screen().preview->savedSongInfo);
        EXPECT_EQ(world.screen().preview->savedSongInfo->songId,
                  (*canvas().songs)[static_cast<std::size_t>(index)]->songId);
        EXPECT_FALSE(world.launcher().circleLoading->activeSelf());
    } else {
        EXPECT_TRUE(world.launcher().circleLoading->activeSelf());
    }
}

INSTANTIATE_TEST_SUITE_P(Faces, RowCardClicks,
                         ::testing::Values(CardClick{"UnlockedTitle", false, "ItemListTemplate/TitlePanel"},
                                           CardClick{"UnlockedNumber", false, "ItemListTemplate/Number"},
                                           CardClick{"UnlockedStars", false, "ItemListTemplate/Stars"},
                                           CardClick{"LockedTitle", true, "ItemLockedListTemplate/TitlePanel"},
                                           CardClick{"LockedPrice", true, "ItemLockedListTemplate/Price"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct LeaveCase {
    const char* name;
    engine::InputEvent event;
    friend void PrintTo(const LeaveCase& c, std::ostream* out) { *out << c.name; }
};

class RowHover : public SongRows, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(RowHover, EndsWhenThePointerLeavesTheGame) {
    menu::SongCell& row = world.row(0);
    const ui::Image& card = *row.object().getComponent<ui::Image>();
    // Corner 0 gives the left edge and corner 2 the right one, at opposite heights. A card from x
    // = 100 to 500 is met at 100 + 400 * 0.3 = 220, halfway up.
    const auto corners = ui::RectTransform::require(row.object()).screenCorners();
    // On the card, left of its buttons.
    const engine::Vec2 over{corners[0].x + (corners[2].x - corners[0].x) * 0.3f, (corners[0].y + corners[2].y) / 2};
    world.engine().queueInput(engine::InputEvent::pointerMove(0, over));
    world.frames(1);
    // Without the shade first, the last check would pass on a card that never reacted to the
    // pointer.
    ASSERT_NE(card.stateTint, engine::colors::white) << "the card is shaded under the mouse";
    world.engine().queueInput(GetParam().event);
    world.frames(1);
    EXPECT_EQ(card.stateTint, engine::colors::white);
}

INSTANTIATE_TEST_SUITE_P(Ways, RowHover,
                         ::testing::Values(LeaveCase{"OutOfTheWindow", engine::InputEvent::pointerLeave()},
                                           LeaveCase{"TheWindowLosesFocus", engine::InputEvent::pause()}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace keyfall::testing

namespace keyfall::testing {
namespace {

// The notes a row lights, and how many it shows at all.
std::pair<int, int> shownNotes(const menu::SongCell& row) {
    int lit = 0;
    int shown = 0;
    for (const ui::Image* note : row.difficultyNotes) {
        if (!note->enabled()) continue;
        ++shown;
        if (ui::shows(*note, row.difficultyLit)) ++lit;
    }
    return {lit, shown};
}

TEST_F(SongRows, ARowShowsItsSongsLengthAndDifficultyFromTheFiguresTable) {
    const catalog::SongFigures& table = catalog::SongFigures::current();
    int withFigures = -1;
    // Stops at the first song that has figures; -1 remains when none has, and the assertion below
    // then ends the test before the value is used as an index.
    for (int index = 0; index < 250 && withFigures < 0; ++index) {
        if (table.of((*canvas().songs)[static_cast<std::size_t>(index)]->assetName)) withFigures = index;
    }
    ASSERT_GE(withFigures, 0) << "the built-in songs have figures in the asset folder's table";
    const menu::SongCell& row = world.row(withFigures);
    const catalog::SongFigure figure = *table.of(row.songInfo->assetName);
    EXPECT_EQ(row.lengthText->text, catalog::SongFigures::lengthText(figure.seconds));
    // The comparison above would also hold for two empty texts; the colon proves that a length is
    // shown.
    EXPECT_NE(row.lengthText->text.find(':'), std::string::npos);
    EXPECT_EQ(shownNotes(row), std::make_pair(*catalog::SongFigures::difficultyNotes(figure.tilesPerSecond), 5));

    // Without a table the same row shows neither, not a length of nothing.
    const catalog::SongFigures kept = table;
    // The copy in `kept` is taken before this call, because `table` may change with the table in
    // use.
    catalog::SongFigures::use({});
    canvas().refreshCell();
    world.frames(1);
    EXPECT_EQ(world.row(withFigures).lengthText->text, "");
    EXPECT_EQ(shownNotes(world.row(withFigures)), std::make_pair(0, 0));
    // Puts the figures back for whatever runs next, as the table in use belongs to SongFigures and
    // not to this fixture. The checks since the swap are EXPECTs, so a failed one does not end the
    // test before this line.
    catalog::SongFigures::use(kept);
}

// Window sizes, the narrowest first: a title ends before its row's buttons at every one.
class RowTitles : public ::testing::TestWithParam<std::pair<int, int>> {
protected:
    void SetUp() override { world.open(); }
    MenuWorld world;
};

TEST_P(RowTitles, ATitleNeverRunsUnderItsRowsButtons) {
    world.engine().setScreenSize(GetParam().first, GetParam().second);
    world.frames(2);
    auto rightOf = [](const ui::Text& text) {
        return ui::RectTransform::require(const_cast<engine::Object&>(text.object())).screenCorners()[2].x;
    };
    auto leftOf = [](const engine::Object& o) {
        return ui::RectTransform::require(const_cast<engine::Object&>(o)).screenCorners()[0].x;
    };
    int locked = 0;
    // Samples rows 0, 20, 40 and so on, and stops after the first locked one. The normal rows on
    // the way are measured too.
    for (int index = 0; index < 250 && locked == 0; index += 20) {
        const menu::SongCell& row = world.row(index);
        if (row.normalPanel->activeInHierarchy()) {
            EXPECT_LE(rightOf(*row.normalTitleText), leftOf(row.btnController->object())) << index;
        } else {
            ++locked;
            EXPECT_LE(rightOf(*row.lockedTitleText), leftOf(row.trailerButtonCpn->object())) << index;
        }
        EXPECT_LE(
            ui::RectTransform::require(const_cast<engine::Object&>(row.lengthText->object())).screenCorners()[2].x,
            leftOf(row.normalPanel->activeInHierarchy() ? row.btnController->object()
                                                        : row.trailerButtonCpn->object()));
    }
    // Fails when the samples held no locked row, as the locked face's title would then have gone
    // unmeasured.
    EXPECT_GT(locked, 0);
}

// 400x960 is the narrowest shape, 400 / 960 = 0.42; the other three are all close to 0.56 and
// differ in size.
INSTANTIATE_TEST_SUITE_P(Widths, RowTitles,
                         ::testing::Values(std::make_pair(400, 960), std::make_pair(540, 960),
                                           std::make_pair(608, 1080), std::make_pair(1080, 1920)),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace
}  // namespace keyfall::testing
