/*
 * Sets up a song list from a fixed table in timed steps. start creates the adapter and the song
 * records, delayedSetup initialises the adapter a few frames later, and refreshItems turns the
 * records into models and announces their count. The scroll calls check for the adapter because it
 * exists only after start.
 */
#include "menu/song_list/scrollable_list_controller.h"

#include <memory>
#include <string>
#include <utility>

namespace keyfall::menu {

namespace {

struct FixedSong {
    const char* name;
    std::int32_t scoreUnlock;
};

constexpr FixedSong fixedSongs[] = {
    {"Jingle Bell", 3000},
    {"Little Star", 4000},
    {"Cannon", 5000},
    {"A Time For Us", 6000},
    {"See You Again", 3000},
    {"My Heart Will Go On", 3000},
    {"Yesterday Once More", 3000},
    {"Show Me The Meaning", 3000},
    {"A Thousand Year", 3000},
    {"Lemon Tree", 3000},
    {"Until You", 3000},
    {"Carol Of The Bell", 3000},
    {"La Serenata", 3000},
    {"Solfeggietto", 3000},
    {"The First Noel", 3000},
    {"Dance Of Firelies", 3000},
    {"Craving For The Spring Wind", 3000},
    {"Korobeiniki", 3000},
};

}  // namespace

void ScrollableListController::start() {
    // The adapter is told when its items were refreshed, though nothing of it calls this back.
    adapter = &object().addComponent<MyScrollRectAdapter>([this](bool) { startRoutine(refreshItems()); });
    // Cleared first so that the list holds just the table's songs, in table order.
    songs.clear();
    for (const FixedSong& song : fixedSongs)
        songs.push_back(std::make_shared<catalog::SongInfo>(1, song.name, song.scoreUnlock));
    startRoutine(delayedSetup());
}

void ScrollableListController::onDestroy() {
    if (adapter != nullptr) adapter->dispose();
}

void ScrollableListController::ScrollToItemWithIndex10() {
    if (adapter != nullptr && adapterParams.data.size() > 10) adapter->smoothScrollTo(10, 1);
}

void ScrollableListController::test() {
    if (adapter != nullptr) adapter->smoothScrollTo(122345, 1);
}

void ScrollableListController::test2() {
    if (adapter != nullptr) adapter->onViewportSizeChanged();
}

engine::Routine ScrollableListController::delayedSetup() {
    // The viewport has its final size only after the layout's first frames.
    for (int i = 0; i < 3; ++i) co_await engine::nextFrame();
    // Must come before the refresh: changeItemsCount measures the template through the settings,
    // and the adapter throws while it has none.
    adapter->init(adapterParams);
    startRoutine(refreshItems());
}

engine::Routine ScrollableListController::refreshItems() {
    co_await engine::seconds(0.1f);
    std::vector<ViewholderItemModel> models;
    for (const catalog::SongInfoRef& song : songs) models.push_back({song->songName, song->scoreUnlock});
    // The models are replaced before the count is announced, because the adapter looks up each
    // visible item in this vector by index.
    adapterParams.data = std::move(models);
    adapter->changeItemsCount(static_cast<int>(adapterParams.data.size()));
}

}  // namespace keyfall::menu
