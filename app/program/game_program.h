#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>

#include "app/program/device_services.h"
#include "app/program/options.h"
#include "app/program/platform_services.h"
#include "platform/engine/engine.h"
#include "platform/headless/headless_runner.h"
#include "services/deployment_settings.h"

namespace keyfall::system {
class Clipboard;
class UrlOpener;
}  // namespace keyfall::system

namespace keyfall::app {

// What every command that runs the game stands on: the deployment settings, the asset and data
// folders, the engine with its platform services, and the device stand-ins; headless runs keep what
// the game would copy or open instead of touching the desktop.
class GameProgram {
public:
    explicit GameProgram(const Options& options);
    ~GameProgram();

    const services::DeploymentSettings settings;
    const std::filesystem::path assetFolder;
    const std::filesystem::path dataFolder;
    PlatformServices platform;
    engine::Engine engine;

private:
    std::unique_ptr<system::Clipboard> clipboard_;
    std::unique_ptr<system::UrlOpener> urls_;
    // Made once the platform's services are in the engine.
    std::optional<DeviceServices> devices_;
};

// The headless device the command line asks for: how late it is heard and the rate it runs at.
headless::HeadlessOptions headlessDevice(const Options& options);

// Writes a report as JSON to a file, or to `out` for "-".
void writeReport(const nlohmann::ordered_json& report, const std::string& where, std::ostream& out);

}  // namespace keyfall::app
