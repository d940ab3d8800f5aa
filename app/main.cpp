/*
 * Turns the command line into options and runs what they ask for, either the window with its
 * services or a command that writes to standard output. A command line that cannot be followed
 * ends with status 2 and the usage text, an exception during the work with status 1.
 */
#include <iostream>
#include <string_view>
#include <vector>

#include "app/data_commands.h"
#include "app/demo_scene.h"
#include "app/device_services.h"
#include "app/options.h"
#include "app/play_command.h"
#include "app/platform_services.h"
#include "platform/assets/asset_folder.h"
#include "platform/engine/engine.h"
#include "platform/sdl/sdl_app.h"
#include "platform/sdl/sdl_system.h"
#include "platform/storage/data_folder.h"
#include "services/deployment_settings.h"

namespace {

using keyfall::app::Options;

void openWindow(const Options& options) {
    keyfall::sdl::RunOptions run;
    run.frameLimit = options.frames;
    // Reading frames is sound because parseOptions refuses a screenshot without a frame count.
    if (options.screenshot) run.screenshot = keyfall::sdl::Screenshot{*options.frames, *options.screenshot};

    std::filesystem::path assetFolder = keyfall::assets::defaultAssetFolder();
    std::filesystem::path dataFolder = keyfall::storage::resolveDataFolder(options.dataDir);
    keyfall::services::DeploymentSettings settings = keyfall::services::loadDeploymentSettings(options.settings);
    keyfall::app::PlatformServices services(assetFolder, dataFolder);
    keyfall::engine::Engine engine;
    services.install(engine);
    // Locals are destroyed in reverse order, so the app goes before the services whose mixer it
    // points to.
    keyfall::sdl::SdlApp app(assetFolder, &services.mixer());
    keyfall::sdl::SdlClipboard clipboard;
    keyfall::sdl::SdlUrlOpener urls;
    // Declared after the clipboard and the URL opener it is given, so it is destroyed before them.
    keyfall::app::DeviceServices devices(engine, settings, dataFolder, clipboard, urls);
    keyfall::app::buildDemoScene(engine);
    app.run(engine, run);
}

}  // namespace

int main(int argc, char** argv) {
    // Skips the program's name; the views point into argv, which lasts as long as the program.
    std::vector<std::string_view> arguments(argv + 1, argv + argc);
    Options options;
    try {
        options = keyfall::app::parseOptions(arguments);
    } catch (const keyfall::app::UsageError& error) {
        std::cerr << "keyfall: " << error.what() << "\n\n" << keyfall::app::usage();
        return 2;
    }
    // Looked at only after the whole line has parsed, so --help next to an unknown option still
    // ends with status 2.
    if (options.help) {
        std::cout << keyfall::app::usage();
        return 0;
    }
    try {
        switch (options.command) {
            case keyfall::app::Command::Window:
                openWindow(options);
                break;
            case keyfall::app::Command::Play:
                return keyfall::app::playSong(options, std::cout);
            case keyfall::app::Command::Catalog:
                keyfall::app::printCatalog(options, std::cout);
                break;
            case keyfall::app::Command::Stats:
                keyfall::app::printStats(options, std::cout);
                break;
        }
    } catch (const std::exception& error) {
        std::cerr << "keyfall: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
