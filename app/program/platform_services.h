#pragma once

#include <filesystem>
#include <optional>

#include "platform/assets/asset_archives.h"
#include "platform/assets/built_in_resources.h"
#include "platform/audio/mixer/mixer.h"
#include "platform/audio/music/timeline_package.h"
#include "platform/audio/sound_events/sound_events.h"
#include "platform/engine/engine.h"
#include "platform/net/web_client.h"

namespace keyfall::app {

// The platform facilities of one run of the game, made once and offered to the engine as services.
// Make it before the engine and install it into the engine, so that it outlives every object.
class PlatformServices {
public:
    PlatformServices(std::filesystem::path assetFolder, std::filesystem::path dataFolder);

    // Offers every facility as an engine service and polls web requests once a frame, before updates.
    void install(engine::Engine& engine);

    audio::Mixer& mixer() { return mixer_; }
    audio::TimelinePackage& timelines() { return timelines_; }
    assets::BuiltInResources& resources() { return resources_; }
    assets::AssetArchives& archives() { return archives_; }
    net::WebClient& web() { return web_; }
    const std::filesystem::path& dataFolder() const { return dataFolder_; }
    const std::filesystem::path& assetFolder() const { return assetFolder_; }

private:
    std::filesystem::path assetFolder_;
    std::filesystem::path dataFolder_;
    audio::Mixer mixer_;
    audio::TimelinePackage timelines_;
    assets::BuiltInResources resources_;
    assets::AssetArchives archives_;
    net::WebClient web_;
    // Made on install: it writes to the engine's log.
    std::optional<audio::SoundEvents> soundEvents_;
};

}  // namespace keyfall::app
