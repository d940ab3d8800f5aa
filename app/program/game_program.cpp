/*
 * Assembles the program that the game commands run on and holds two helpers they share, for the
 * headless device and for reports. Headless runs get recording versions of the clipboard and link
 * opener, windowed runs the SDL ones.
 */
#include "app/program/game_program.h"

#include <fstream>
#include <stdexcept>

#include "app/program/player_data.h"
#include "platform/assets/asset_folder.h"
#include "platform/headless/recording_system.h"
#include "platform/sdl/system/sdl_system.h"

namespace keyfall::app {

namespace {

std::unique_ptr<system::Clipboard> clipboardFor(const Options& options) {
    if (options.headless) return std::make_unique<headless::RecordingClipboard>();
    return std::make_unique<sdl::SdlClipboard>();
}

std::unique_ptr<system::UrlOpener> urlOpenerFor(const Options& options) {
    if (options.headless) return std::make_unique<headless::RecordingUrlOpener>();
    return std::make_unique<sdl::SdlUrlOpener>();
}

}  // namespace

// Members are built in the header's order: the platform before the engine, and the clipboard and
// link opener before the device services that use them. Destruction runs backwards, so the device
// services can still clear the engine's scene.
GameProgram::GameProgram(const Options& options)
    : settings(services::loadDeploymentSettings(options.settings)),
      assetFolder(assets::defaultAssetFolder()),
      dataFolder(playerDataFolder(options.dataDir)),
      platform(assetFolder, dataFolder),
      clipboard_(clipboardFor(options)),
      urls_(urlOpenerFor(options)) {
    platform.install(engine);
    devices_.emplace(engine, settings, dataFolder, *clipboard_, *urls_);
}

GameProgram::~GameProgram() = default;

headless::HeadlessOptions headlessDevice(const Options& options) {
    headless::HeadlessOptions device;
    device.audioLatencyMs = options.audioLatencyMs.value_or(0);
    device.audioRate = options.audioRate.value_or(audio::defaultRate);
    return device;
}

// An existing file is overwritten.
void writeReport(const nlohmann::ordered_json& report, const std::string& where, std::ostream& out) {
    const std::string text = report.dump(2) + "\n";
    if (where == "-") {
        out << text;
        return;
    }
    std::ofstream file(where, std::ios::binary | std::ios::trunc);
    file << text;
    // Flushing here brings a failed open or write to light while it can still be thrown; the
    // stream's destructor would swallow it.
    if (!file.flush()) throw std::runtime_error("cannot write the report to " + where);
}

}  // namespace keyfall::app
