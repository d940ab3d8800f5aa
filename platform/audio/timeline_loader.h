#pragma once

#include <memory>
#include <string>

#include "platform/assets/asset_source.h"
#include "platform/audio/timeline.h"

namespace keyfall::audio {

// Reads "<assetName>.timeline.json" of a source and decodes the clip it names, which lies in the same
// folder: "AudioClips/FirstSnow" reads "AudioClips/FirstSnow.timeline.json" and "AudioClips/<clip>".
// A file that is missing or wrong is an AudioError naming it and the problem.
std::shared_ptr<Timeline> loadTimeline(const assets::AssetSource& source, const std::string& assetName);

}  // namespace keyfall::audio
