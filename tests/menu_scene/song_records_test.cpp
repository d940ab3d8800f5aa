// What a run or a purchase changes reaches every list, the tab caches and the store at once, and the
// row that shows the played song is redrawn with that song and its pictures, whichever list holds it.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "catalog/database_helper.h"
#include "catalog/game_stats.h"
#include "menu/launcher/menu_wrapper.h"
#include "menu/screens/canvas_controller.h"
#include "menu/screens/menu_controller.h"
#include "menu/song_list/button_controller.h"
#include "menu/song_list/scroll_index_callback.h"
#include "menu/song_list/song_searching.h"
#include "platform/engine/ui/lists/loop_vertical_list.h"
#include "platform/engine/ui/widgets/button.h"
#include "platform/engine/ui/widgets/input_field.h"
#include "platform/engine/ui/widgets/text.h"
#include "tests/menu_scene/menu_world.h"

namespace keyfall::testing {
namespace {

using catalog::GameStats;
using catalog::SongInfo;
using catalog::SongInfoRef;

// The automatic player scores this many points, then lets a tile pass and gives up at the offer.
constexpr int runScore = 20;

class SongRecords : public ::testing::Test {
protected:
    SongRecords() : world(givingUpAfter(runScore)) {}
    void SetUp() override { world.open(); }

    // Visits every tab once, so that each has its list cached.
    void fillCaches() {
        for (const char* tab : {"settings", "home", "music", "search", "home"}) world.tab(tab);
    }
    void search(const std::string& text) {
        world.screen().searchBox->setText(text);
        world.frames(2);
    }
    // Plays a run started by `start` to its result screen and back home.
    void run(const std::function<void()>& start) {
        start();
        world.runUntil([this] { return world.launcher().instantiedTemplateMultiplayer != nullptr; }, 10);
        world.runUntil([this] { return world.launcher().instantiedTemplateMultiplayer == nullptr; }, 120);
        world.frames(5);
    }
    void playRow(int index) {
        run([&] { world.press(index, "play"); });
    }
    void playSticky() {
        run([&] { world.click(world.screen().stickyPlay->object()); });
    }

    // Every record of the song that the menu holds: its lists, caches, sticky bar and current song.
    std::vector<SongInfoRef> recordsHeld(std::int64_t songId) {
        std::vector<SongInfoRef> held;
        const menu::CanvasController& canvas = *world.screen().canvas;
        for (const auto& list : {canvas.songs, canvas.songAlls, canvas.songUnlock}) {
            if (!list) continue;
            for (const SongInfoRef& song : *list)
                if (song->songId == songId) held.push_back(song);
        }
        for (const SongInfoRef& song : world.screen().search->newList)
            if (song->songId == songId) held.push_back(song);
        for (const SongInfoRef& song : {world.screen().header->songInfo, GameStats::getCurrentPlayingSong()})
            if (song && song->songId == songId) held.push_back(song);
        return held;
    }
    // Each record the menu holds of the song says what the store says.
    void expectHeldAsStored(std::int64_t songId) {
        const SongInfoRef stored = catalog::DatabaseHelper::getInstance().getSongAt(songId);
        ASSERT_TRUE(stored);
        const std::vector<SongInfoRef> held = recordsHeld(songId);
        EXPECT_FALSE(held.empty());
        for (const SongInfoRef& song : held) {
            EXPECT_EQ(song->isUnlock, stored->isUnlock);
            EXPECT_EQ(song->bestScore, stored->bestScore);
            EXPECT_EQ(song->numberStarsReach, stored->numberStarsReach);
        }
    }
    // The rows of a list that show a song, each with its own song's title, position and play button.
    void expectRowsShowTheirSongs(ui::LoopVerticalList& list, const std::vector<SongInfoRef>& songs) {
        int shown = 0;
        for (menu::SongCell* cell : list.object().findAllInChildren<menu::SongCell>(false)) {
            if (!cell->object().activeSelf()) continue;
            ++shown;
            const SongInfoRef& song = songs.at(static_cast<std::size_t>(cell->songIndex));
            EXPECT_EQ(cell->songInfo, song);
            EXPECT_EQ(cell->normalPanel->activeSelf(), song->isUnlock || song->scoreUnlock == 0);
            if (!cell->normalPanel->activeSelf()) continue;
            EXPECT_EQ(cell->normalTitleText->text, song->songName) << "item " << cell->songIndex;
            EXPECT_EQ(cell->normalOrder->text, std::to_string(cell->songIndex + 1));
            EXPECT_EQ(cell->normalScore->text, std::to_string(song->bestScore));
            EXPECT_EQ(cell->btnController->songInfo, song) << "item " << cell->songIndex;
            EXPECT_EQ(MenuWorld::stars(*cell).find('?'), std::string::npos) << "item " << cell->songIndex;
        }
        EXPECT_GT(shown, 0);
    }

    MenuWorld world;
};

// Where a run of First Snow starts.
enum class Start { HomeRow, MusicRow, SearchRow, StickyBar };

struct StartCase {
    const char* name;
    Start start;
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

const StartCase starts[] = {{"FromAHomeRow", Start::HomeRow},
                            {"FromTheMusicTab", Start::MusicRow},
                            {"FromASearchRow", Start::SearchRow},
                            {"FromTheStickyBar", Start::StickyBar}};

class AfterARun : public SongRecords, public ::testing::WithParamInterface<StartCase> {
protected:
    void SetUp() override {
        SongRecords::SetUp();
        fillCaches();
        switch (GetParam().start) {
            case Start::HomeRow: playRow(0); break;
            case Start::MusicRow:
                world.tab("music");
                playRow(0);
                break;
            case Start::SearchRow:
                world.tab("search");
                search("first snow");
                playRow(0);
                break;
            case Start::StickyBar: playSticky(); break;
        }
        ASSERT_EQ(catalog::DatabaseHelper::getInstance().getSongAt(1)->bestScore, runScore);
    }
};

TEST_P(AfterARun, EveryListShowsTheBestTheStoreHolds) {
    expectHeldAsStored(1);
    for (const char* tab : {"settings", "home", "music", "search"}) {
        world.tab(tab);
        if (std::string(tab) == "settings") continue;
        if (std::string(tab) == "search") search("first snow");
        menu::SongCell& row = world.row(0);
        EXPECT_EQ(row.normalTitleText->text, "First Snow");
        EXPECT_EQ(row.normalScore->text, std::to_string(runScore)) << "on the " << tab << " tab";
        EXPECT_EQ(MenuWorld::stars(row), "---") << "on the " << tab << " tab";
    }
}

TEST_P(AfterARun, ABoughtSongIsPaidOnceAndHeldByEveryListAndTheStore) {
    world.tab("home");
    const auto& songs = *world.screen().canvas->songs;
    int index = -1;
    for (std::size_t i = 0; i < songs.size() && index < 0; ++i) {
        if (!songs[i]->isUnlock && songs[i]->typeUnlock == SongInfo::TYPE_DIAMOND) index = static_cast<int>(i);
    }
    ASSERT_GE(index, 0);
    const SongInfoRef song = songs[static_cast<std::size_t>(index)];
    GameStats::setTotalDiamonds(3 * song->scoreUnlock - GameStats::getTotalDiamonds());
    world.screen().header->showTotals();

    world.press(index, "buy");
    ASSERT_EQ(GameStats::getTotalDiamonds(), 2 * song->scoreUnlock);
    expectHeldAsStored(song->songId);
    // Every way back to the song shows it bought, and its buy control charges nothing.
    for (const char* tab : {"settings", "home", "search"}) {
        world.tab(tab);
        if (std::string(tab) == "settings") continue;
        const bool searching = std::string(tab) == "search";
        if (searching) search(song->songName);
        menu::SongCell& row = world.row(searching ? 0 : index);
        EXPECT_TRUE(row.normalPanel->activeInHierarchy()) << "on the " << tab << " tab";
        row.buy();
    }
    EXPECT_EQ(GameStats::getTotalDiamonds(), 2 * song->scoreUnlock) << "the song was paid for again";
    EXPECT_EQ(world.shownDiamonds(), std::to_string(2 * song->scoreUnlock));
    expectHeldAsStored(song->songId);
}

INSTANTIATE_TEST_SUITE_P(Runs, AfterARun, ::testing::ValuesIn(starts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SongRecords, ASearchRowAfterAStickyRunShowsAndPlaysItsOwnSong) {
    world.tab("search");
    // The row that starts the run shows another song by the time the next run ends.
    playRow(2);
    world.screen().searchList->scrollToIndex(5);
    world.frames(2);
    world.tab("home");
    playSticky();
    world.tab("search");
    const std::vector<SongInfoRef>& results = world.screen().search->newList;
    expectRowsShowTheirSongs(*world.screen().searchList, results);
    world.press(9, "play");
    EXPECT_EQ(GameStats::getCurrentPlayingSong(), results[9]);
}

TEST_F(SongRecords, ThePlayedRowIsRedrawnWithItsPicturesInEveryList) {
    fillCaches();
    world.tab("search");
    search("first snow");
    playRow(0);
    expectRowsShowTheirSongs(*world.screen().searchList, world.screen().search->newList);
    world.tab("home");
    expectRowsShowTheirSongs(*world.screen().songList, *world.screen().canvas->songs);
}

}  // namespace
}  // namespace keyfall::testing
