// What the window's drawing costs the machine: a frame of the menu while its list scrolls and a frame of
// a run with the field full, drawn by the game's own renderer into a window of the game's size and
// shown. The time is the process's CPU time per frame, so a software rasteriser's threads count too.
// Needs a display: xvfb-run -a bench/frame_loop/bench_draw (LP_NUM_THREADS=0 keeps Mesa's software
// rasteriser on this thread, which makes the figures steadier from run to run).
#include <benchmark/benchmark.h>

#include <memory>

#include "app/automation/autoplay_player.h"
#include "gameplay/field/rectangle_parent.h"
#include "platform/engine/ui/lists/loop_vertical_list.h"
#include "platform/sdl/drawing/draw_list_renderer.h"
#include "platform/sdl/window/window.h"
#include "tests/gameplay/play_field/play_field_world.h"
#include "tests/menu_scene/menu_world.h"

namespace {

using keyfall::sdl::PixelRect;

constexpr int windowWidth = 540;
constexpr int windowHeight = 960;

// The game's window and renderer, or nothing (and the benchmark skipped) without a display.
struct DrawTarget {
    std::unique_ptr<keyfall::sdl::Window> window;
    std::unique_ptr<keyfall::sdl::DrawListRenderer> renderer;

    explicit DrawTarget(benchmark::State& state) {
        try {
            window = std::make_unique<keyfall::sdl::Window>("bench", windowWidth, windowHeight);
            renderer = std::make_unique<keyfall::sdl::DrawListRenderer>(window->renderer(), KEYFALL_BENCH_ASSET_DIR);
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
        }
    }

    void show(const keyfall::engine::DrawList& list) {
        renderer->draw(list, PixelRect{0, 0, windowWidth, windowHeight});
        window->present();
    }
};

std::vector<double> notesEvery(double spacing, double seconds) {
    std::vector<double> notes;
    for (double at = 1; at < seconds; at += spacing) notes.push_back(at);
    return notes;
}

// The 250-song list moving a third of a row a frame, end to end and back, as a fast scroll does.
void BM_DrawMenuScrolling(benchmark::State& state) {
    DrawTarget target(state);
    if (!target.window) return;
    keyfall::testing::MenuWorld world;
    world.open();
    world.engine().setScreenSize(windowWidth, windowHeight);
    keyfall::ui::LoopVerticalList& list = *world.screen().songList;
    const float step = (list.rowHeight + list.spacing) / 3;
    float position = 0;
    for (auto _ : state) {
        position += step;
        if (position > list.maxScrollPosition()) position = 0;
        list.setScrollPosition(position);
        world.frames(1);
        target.show(world.engine().draw());
    }
}
BENCHMARK(BM_DrawMenuScrolling)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

// A run four tiles a second, played by the automatic player.
void BM_DrawRun(benchmark::State& state) {
    DrawTarget target(state);
    if (!target.window) return;
    keyfall::testing::PlayFieldWorld world({notesEvery(0.25, 400)});
    world.open();
    world.engine().setScreenSize(windowWidth, windowHeight);
    keyfall::app::AutoplayPlayer player(world.engine(), {});
    world.engine().addSystem(keyfall::engine::FramePhase::BeforeUpdate, [&] { player.play(); });
    world.runUntil([&] { return keyfall::gameplay::RectangleParent::isGameStart; }, 2);
    world.seconds(2);
    for (auto _ : state) {
        world.frames(1);
        target.show(world.engine().draw());
    }
}
BENCHMARK(BM_DrawRun)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

}  // namespace
