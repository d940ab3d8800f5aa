#include "app/program/commands/menu_command.h"

#include <chrono>
#include <iostream>
#include <optional>

#include "app/automation/menu_script_runner.h"
#include "app/program/game_program.h"
#include "app/program/menu_session.h"
#include "app/program/window_memory.h"
#include "platform/headless/headless_runner.h"
#include "platform/sdl/sdl_app.h"
#include "timing/audio_offset.h"

namespace keyfall::app {

namespace {

// A headless menu stops after four hours of game time, whatever its script still holds.
constexpr int headlessFrameLimit = 4 * 60 * 60 * 60;

}  // namespace

void runGameFrames(const Options& options, GameProgram& program, int headlessFrameLimit,
                   std::function<std::optional<std::filesystem::path>()> screenshotWanted) {
    PlatformServices& platform = program.platform;
    if (options.headless) {
        headless::HeadlessRunner runner(program.engine, &platform.mixer(), headlessDevice(options));
        // Frames that wait on a download are not the menu's own time; they have as long again on the
        // wall clock.
        const headless::RunBound bound{headlessFrameLimit, std::chrono::seconds(headlessFrameLimit / 60)};
        runner.runUntil([&program] { return program.engine.quitRequested(); }, bound);
    } else {
        sdl::SdlApp window(program.assetFolder, &platform.mixer(), options.audioRate.value_or(0));
        restoreWindowPlace(window);
        sdl::RunOptions run;
        run.frameLimit = options.frames;
        if (options.screenshot) run.screenshot = sdl::Screenshot{*run.frameLimit, *options.screenshot};
        run.screenshotWanted = std::move(screenshotWanted);
        window.run(program.engine, run);
        rememberWindowPlace(window);
    }
}

int openMenu(const Options& options, std::ostream& out) {
    // A script that cannot be read or followed is refused before anything opens.
    std::vector<MenuStep> steps;
    if (options.script) steps = readMenuScript(*options.script, !options.headless);

    GameProgram program(options);
    engine::Engine& engine = program.engine;
    PlatformServices& platform = program.platform;
    MenuSession session(options, program.settings, engine, platform);
    std::optional<MenuScriptRunner> script;
    if (options.script) script.emplace(engine, session, std::move(steps));

    timing::followAudioOffset(engine, platform.mixer(), options.audioOffsetMs);
    std::function<std::optional<std::filesystem::path>()> screenshots;
    if (script) screenshots = [&script] { return script->takeScreenshot(); };
    runGameFrames(options, program, headlessFrameLimit, std::move(screenshots));
    if (script && options.report) writeReport(script->report(), *options.report, out);
    if (script && script->failure()) {
        std::cerr << "keyfall: " << *script->failure() << '\n';
        return 1;
    }
    return 0;
}

}  // namespace keyfall::app
