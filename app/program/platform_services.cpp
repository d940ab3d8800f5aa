/*
 * Holds the platform facilities and offers them to the engine as services. The system it adds
 * captures `this`, so the object must stay where it is for as long as the engine runs frames.
 */
#include "app/program/platform_services.h"

namespace keyfall::app {

// The resources are built from the member, not the parameter, which has been moved from by then.
// This needs assetFolder_ to be declared before resources_.
PlatformServices::PlatformServices(std::filesystem::path assetFolder, std::filesystem::path dataFolder)
    : assetFolder_(std::move(assetFolder)), dataFolder_(std::move(dataFolder)), resources_(assetFolder_) {}

void PlatformServices::install(engine::Engine& engine) {
    // Must come before the provide call that dereferences the optional, which is empty until now.
    soundEvents_.emplace(mixer_, engine.log(), assetFolder_);
    engine::Services& services = engine.services();
    services.provide(mixer_);
    services.provide<audio::SoundEventPlayer>(*soundEvents_);
    services.provide(timelines_);
    services.provide(resources_);
    services.provide(archives_);
    services.provide(web_);
    engine.addSystem(engine::FramePhase::BeforeUpdate, [this] { web_.poll(); });
}

}  // namespace keyfall::app
