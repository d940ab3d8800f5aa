#include "app/play_command.h"

#include <fstream>
#include <stdexcept>
#include <string>

#include "app/device_services.h"
#include "app/platform_services.h"
#include "app/play_session.h"
#include "menu/screen_resolution_utils.h"
#include "platform/assets/asset_folder.h"
#include "platform/engine/engine.h"
#include "platform/headless/headless_runner.h"
#include "platform/headless/recording_system.h"
#include "platform/sdl/sdl_app.h"
#include "platform/sdl/sdl_system.h"
#include "platform/storage/data_folder.h"
#include "services/deployment_settings.h"

namespace keyfall::app {

namespace {

// A headless run that is given no frame limit stops after an hour of game time.
constexpr int headlessFrameLimit = 60 * 60 * 60;

void writeReport(const PlaySession& session, const std::string& where, std::ostream& out) {
    const std::string text = session.report().dump(2) + "\n";
    if (where == "-") {
        out << text;
        return;
    }
    std::ofstream file(where, std::ios::binary | std::ios::trunc);
    file << text;
    if (!file.flush()) throw std::runtime_error("cannot write the report to " + where);
}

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
    const services::DeploymentSettings settings = services::loadDeploymentSettings(options.settings);
    const std::filesystem::path assetFolder = assets::defaultAssetFolder();
    const std::filesystem::path dataFolder = storage::resolveDataFolder(options.dataDir);
    PlatformServices platform(assetFolder, dataFolder);
    engine::Engine engine;
    platform.install(engine);
    // Headless runs keep what the game would copy or open instead of touching the desktop.
    std::unique_ptr<system::Clipboard> clipboard;
    std::unique_ptr<system::UrlOpener> urls;
    if (options.headless) {
        clipboard = std::make_unique<headless::RecordingClipboard>();
        urls = std::make_unique<headless::RecordingUrlOpener>();
    } else {
        clipboard = std::make_unique<sdl::SdlClipboard>();
        urls = std::make_unique<sdl::SdlUrlOpener>();
    }
    DeviceServices devices(engine, settings, dataFolder, *clipboard, *urls);
    PlaySession session(options, settings, engine, platform);

    if (options.headless) {
        headless::HeadlessRunner runner(engine, &platform.mixer());
        runner.runUntil([&] { return session.finished() || engine.quitRequested(); },
                        options.maxFrames.value_or(headlessFrameLimit));
    } else {
        // The window takes its size from the display's height at the first frame.
        engine.scene().createObject("ScreenResolution").addComponent<menu::ScreenResolutionUtils>().fullScreen =
            options.fullscreen;
        sdl::SdlApp window(assetFolder, &platform.mixer());
        sdl::RunOptions run;
        run.frameLimit = options.maxFrames ? options.maxFrames : options.frames;
        if (options.screenshot) run.screenshot = sdl::Screenshot{*run.frameLimit, *options.screenshot};
        window.run(engine, run);
    }
    // A run asked for on the command line succeeds only once it is booked.
    if (options.command == Command::Play) session.stopUnfinished(unfinishedReason(options, engine));
    if (options.report) writeReport(session, *options.report, out);
    return session.failure() ? 1 : 0;
}

}  // namespace keyfall::app
