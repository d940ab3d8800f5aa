/*
 * Runs the menu from start to exit status: reads the script, sets up services, engine and session,
 * then drives the engine through a headless runner or a window. The script runner works on the
 * same engine and session while that loop runs, and its report and failure are read only after the
 * loop has returned.
 */
#include "app/menu_command.h"

#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>

#include "app/device_services.h"
#include "app/menu_script_runner.h"
#include "app/menu_session.h"
#include "app/platform_services.h"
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

// A headless menu stops after four hours of game time, whatever its script still holds.
constexpr int headlessFrameLimit = 4 * 60 * 60 * 60;

void writeReport(const nlohmann::ordered_json& report, const std::string& where, std::ostream& out) {
    const std::string text = report.dump(2) + "\n";
    if (where == "-") {
        out << text;
        return;
    }
    std::ofstream file(where, std::ios::binary | std::ios::trunc);
    file << text;
    // A failed open or write leaves the stream in a failed state, so this one check after the
    // flush covers both.
    if (!file.flush()) throw std::runtime_error("cannot write the report to " + where);
}

}  // namespace

int openMenu(const Options& options, std::ostream& out) {
    // A script that cannot be read or followed is refused before anything opens.
    std::vector<MenuStep> steps;
    if (options.script) steps = readMenuScript(*options.script, !options.headless);

    const services::DeploymentSettings settings = services::loadDeploymentSettings(options.settings);
    const std::filesystem::path assetFolder = assets::defaultAssetFolder();
    const std::filesystem::path dataFolder = storage::resolveDataFolder(options.dataDir);
    PlatformServices platform(assetFolder, dataFolder);
    engine::Engine engine;
    platform.install(engine);
    // Held through the interface so that the rest of the setup is the same in both modes; declared
    // before the devices that take references to them.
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
    MenuSession session(options, settings, engine, platform);
    // The runner keeps references to the engine and the session, so it is declared after both and
    // destroyed first.
    std::optional<MenuScriptRunner> script;
    if (options.script) script.emplace(engine, session, std::move(steps));

    if (options.headless) {
        headless::HeadlessRunner runner(engine, &platform.mixer());
        // The limit is 4 * 60 * 60 * 60 = 864000 frames, four hours at 60 frames a second.
        runner.runUntilQuit(headlessFrameLimit);
    } else {
        sdl::SdlApp window(assetFolder, &platform.mixer());
        sdl::RunOptions run;
        run.frameLimit = options.frames;
        if (options.screenshot) run.screenshot = sdl::Screenshot{*run.frameLimit, *options.screenshot};
        // The window asks through this callback, and each path is handed out once. The captured
        // script outlives the window, which ends with this block.
        if (script) run.screenshotWanted = [&script] { return script->takeScreenshot(); };
        window.run(engine, run);
    }
    // Written before the failure is looked at, so a script that broke off still leaves its report.
    if (script && options.report) writeReport(script->report(), *options.report, out);
    if (script && script->failure()) {
        std::cerr << "keyfall: " << *script->failure() << '\n';
        return 1;
    }
    return 0;
}

}  // namespace keyfall::app
