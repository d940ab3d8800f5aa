#include "app/program/commands/play_command.h"

#include <chrono>
#include <string>

#include "app/program/game_program.h"
#include "app/program/play_session.h"
#include "app/program/window_memory.h"
#include "menu/screens/screen_resolution_utils.h"
#include "platform/headless/headless_runner.h"
#include "platform/sdl/sdl_app.h"
#include "timing/audio_offset.h"

namespace keyfall::app {

namespace {

// A headless run that is given no frame limit stops after an hour of game time. Frames that wait on a
// download are not game time that the run played, since headless frames outrun the transfer; they are
// bounded by an hour of the wall clock instead.
constexpr headless::RunBound headlessRunBound{60 * 60 * 60, std::chrono::hours(1)};

// Why a run that the program stopped before its result screen did not get there.
std::string unfinishedReason(const Options& options, const engine::Engine& engine) {
    if (engine.quitRequested()) return "the game was closed before the result screen";
    if (options.maxFrames)
        return "the run was stopped by --max-frames after " + std::to_string(*options.maxFrames) +
               " frames, before the result screen";
    return "no result screen after an hour of game time";
}

}  // namespace

int playSong(const Options& options, std::ostream& out) {
    GameProgram program(options);
    engine::Engine& engine = program.engine;
    PlatformServices& platform = program.platform;
    PlaySession session(options, program.settings, engine, platform);

    timing::followAudioOffset(engine, platform.mixer(), options.audioOffsetMs);
    if (options.headless) {
        headless::HeadlessRunner runner(engine, &platform.mixer(), headlessDevice(options));
        const auto done = [&] { return session.finished() || engine.quitRequested(); };
        if (options.maxFrames) {
            runner.runUntil(done, *options.maxFrames);
        } else {
            runner.runUntil(done, headlessRunBound);
        }
    } else {
        // The window takes its size from the display's height at the first frame.
        engine.scene().createObject("ScreenResolution").addComponent<menu::ScreenResolutionUtils>().fullScreen =
            options.fullscreen;
        sdl::SdlApp window(program.assetFolder, &platform.mixer(), options.audioRate.value_or(0));
        restoreWindowPlace(window);
        sdl::RunOptions run;
        run.frameLimit = options.maxFrames ? options.maxFrames : options.frames;
        if (options.screenshot) run.screenshot = sdl::Screenshot{*run.frameLimit, *options.screenshot};
        window.run(engine, run);
        rememberWindowPlace(window);
    }
    // A run asked for on the command line succeeds only once it is booked.
    if (options.command == Command::Play) session.stopUnfinished(unfinishedReason(options, engine));
    if (options.report) writeReport(session.report(), *options.report, out);
    return session.failure() ? 1 : 0;
}

}  // namespace keyfall::app
