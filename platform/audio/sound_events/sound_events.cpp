/*
 * Plays a sound event by turning its path into an .ogg file under the asset folder, decoding it on
 * first use and keeping the clip for later plays. A path that is unknown or whose file does not
 * decode is logged and plays nothing.
 */
#include "platform/audio/sound_events/sound_events.h"

#include <string_view>

#include "platform/audio/audio_error.h"
#include "platform/audio/clips/clip_decoder.h"
#include "platform/audio/mixer/mixer.h"
#include "platform/engine/log.h"

namespace keyfall::audio {

namespace {

constexpr std::string_view eventFolder = "event:/Sound/MainNotes/";

// A name that stays inside the sound folder.
bool isPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string_view::npos;
}

}  // namespace

SoundEvents::SoundEvents(Mixer& mixer, engine::Log& log, std::filesystem::path assetFolder)
    : mixer_(mixer), log_(log), assetFolder_(std::move(assetFolder)) {}

void SoundEvents::play(const std::string& path, float volume) {
    auto known = clips_.find(path);
    // A failed load is stored as null too, so a bad event is logged once and its file is not tried
    // again.
    std::shared_ptr<const Clip> clip = known != clips_.end() ? known->second : (clips_[path] = load(path));
    if (clip) mixer_.playOneShot(clip, volume);
}

std::shared_ptr<const Clip> SoundEvents::load(const std::string& path) {
    std::string_view name(path);
    if (!name.starts_with(eventFolder) || !isPlainName(name.substr(eventFolder.size()))) {
        log_.error("sound event " + path + ": unknown event");
        return nullptr;
    }
    // "event:/Sound/MainNotes/C4" becomes sounds/MainNotes/C4.ogg in the asset folder.
    const std::filesystem::path file =
        assetFolder_ / "sounds" / "MainNotes" / (std::string(name.substr(eventFolder.size())) + ".ogg");
    // With an error code the check returns false on failure instead of throwing, so an unreadable
    // path ends as an unknown event.
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(file, ignored)) {
        log_.error("sound event " + path + ": unknown event, no file " + file.string());
        return nullptr;
    }
    try {
        return decodeClipFile(file);
    } catch (const AudioError& e) {
        log_.error("sound event " + path + ": " + e.what());
        return nullptr;
    }
}

}  // namespace keyfall::audio
