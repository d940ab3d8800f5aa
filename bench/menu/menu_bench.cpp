// The menu's costs as a player feels them: a frame while the catalog's list scrolls, the time from
// start-up to the menu's first frame, and one keystroke in the search box.

#include <benchmark/benchmark.h>

#include <chrono>

#include "menu/screens/canvas_controller.h"
#include "platform/engine/objects/scene_manager.h"
#include "platform/engine/ui/lists/loop_vertical_list.h"
#include "platform/engine/ui/widgets/input_field.h"
#include "tests/menu_scene/menu_world.h"
#include "tests/support/temp_dir.h"

namespace {

using keyfall::testing::MenuSetup;
using keyfall::testing::MenuWorld;
using Clock = std::chrono::steady_clock;

constexpr double frameAt60Hz = 1.0 / 60;

// One frame of the menu while the 250-song list moves by a third of a row each frame, end to end and
// back, as a fast scroll does: the frame's updates and the list of what it draws.
void BM_MenuFrameWhileTheListScrolls(benchmark::State& state) {
    MenuWorld world;
    world.open();
    keyfall::ui::LoopVerticalList& list = *world.screen().songList;
    const float step = (list.rowHeight + list.spacing) / 3;
    float position = 0;
    double total = 0;
    for (auto _ : state) {
        position += step;
        if (position > list.maxScrollPosition()) position = 0;
        const auto start = Clock::now();
        list.setScrollPosition(position);
        world.frames(1);
        benchmark::DoNotOptimize(world.engine().draw());
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        total += seconds;
    }
    state.counters["shareOf60HzFrame"] = total / static_cast<double>(state.iterations()) / frameAt60Hz;
}
BENCHMARK(BM_MenuFrameWhileTheListScrolls)->Unit(benchmark::kMicrosecond)->UseManualTime();

// The list of what the menu draws while it stands still, which the window's loop builds for every frame
// to see whether the picture changed: the layout of every rect and mask walked for each graphic.
void BM_MenuDrawStandingStill(benchmark::State& state) {
    MenuWorld world;
    world.open();
    world.frames(60);
    for (auto _ : state) benchmark::DoNotOptimize(world.engine().draw());
}
BENCHMARK(BM_MenuDrawStandingStill)->Unit(benchmark::kMicrosecond);

// From an engine with nothing in it to the menu's first frame: the stores opened, the catalog seeded
// on a first start (or only read on a later one), the splash screen and the menu built.
void startToFirstMenuFrame(benchmark::State& state, bool firstStart) {
    keyfall::testing::TempDir kept;
    if (!firstStart) {
        MenuSetup seed;
        seed.dataFolder = kept / "data";
        MenuWorld seeding(seed);
        seeding.open();
    }
    for (auto _ : state) {
        keyfall::testing::TempDir fresh;
        MenuSetup setup;
        setup.dataFolder = firstStart ? fresh / "data" : kept / "data";
        const auto start = Clock::now();
        MenuWorld world(setup);
        world.runUntil([&] { return world.engine().scenes().activeScene() == "MenuScene"; }, 5);
        world.frames(1);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}
void BM_StartToFirstMenuFrame_FirstStart(benchmark::State& state) { startToFirstMenuFrame(state, true); }
void BM_StartToFirstMenuFrame_LaterStart(benchmark::State& state) { startToFirstMenuFrame(state, false); }
BENCHMARK(BM_StartToFirstMenuFrame_FirstStart)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK(BM_StartToFirstMenuFrame_LaterStart)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

// One keystroke in the search box over the whole catalog: the filter, the list cleared and its rows
// bound to the results again.
void BM_SearchKeystrokeInTheMenu(benchmark::State& state) {
    MenuWorld world;
    world.open();
    world.tab("search");
    keyfall::ui::InputField& box = *world.screen().searchBox;
    bool longer = false;
    for (auto _ : state) {
        longer = !longer;
        box.setText(longer ? "lo" : "l");
    }
}
BENCHMARK(BM_SearchKeystrokeInTheMenu)->Unit(benchmark::kMicrosecond);

}  // namespace
