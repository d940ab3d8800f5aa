#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/audio/clips/clip.h"
#include "platform/audio/sound_events/sound_event_player.h"

namespace keyfall::engine {
class Log;
}

namespace keyfall::audio {

class Mixer;

// One-shot sounds by event path: "event:/Sound/MainNotes/<name>" plays sounds/MainNotes/<name>.ogg of
// the asset folder, decoded on first use and kept.
class SoundEvents : public SoundEventPlayer {
public:
    SoundEvents(Mixer& mixer, engine::Log& log, std::filesystem::path assetFolder);

    // Plays the event once, fire and forget. An unknown event plays nothing and logs one error the
    // first time its path is asked for.
    void play(const std::string& path, float volume = 1) override;

private:
    // The event's clip, or nullptr for an unknown event (logged).
    std::shared_ptr<const Clip> load(const std::string& path);

    Mixer& mixer_;
    engine::Log& log_;
    std::filesystem::path assetFolder_;
    std::unordered_map<std::string, std::shared_ptr<const Clip>> clips_;
};

}  // namespace keyfall::audio
