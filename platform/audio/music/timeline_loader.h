#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "platform/assets/asset_source.h"
#include "platform/audio/music/timeline.h"

namespace keyfall::audio {

// The longest song a timeline may mark.
constexpr int LONGEST_SONG_MINUTES = 20;
// The most events a timeline may hold, over all its tracks: a 20-minute song at 20 tiles a second,
// five times the densest song we make. Memory stays bounded whatever an archive holds.
constexpr std::size_t MOST_TIMELINE_EVENTS = 20 * 60 * LONGEST_SONG_MINUTES;
// The longest timeline file: its events written out with room for any indentation. A longer file is
// refused before it is parsed, which costs many times its size.
constexpr std::size_t MOST_TIMELINE_BYTES = 4u << 20;

// Reads "<assetName>.timeline.json" of a source and decodes the clip it names, which lies in the same
// folder: "AudioClips/FirstSnow" reads "AudioClips/FirstSnow.timeline.json" and "AudioClips/<clip>".
// A file that is missing or wrong is an AudioError naming it and the problem.
std::shared_ptr<Timeline> loadTimeline(const assets::AssetSource& source, const std::string& assetName);

}  // namespace keyfall::audio
