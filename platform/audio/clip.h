#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_format.h"

namespace keyfall::audio {

// A sound decoded whole into the mixer's format: interleaved stereo float, at its own rate.
class Clip {
public:
    // `samples` holds interleaved stereo frames at `sampleRate` frames a second; a trailing half frame
    // is dropped. A rate that is not positive is a std::invalid_argument.
    Clip(std::string name, std::vector<float> samples, int sampleRate = defaultRate);
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    // Frames of audio; 0 once the audio data is unloaded.
    std::size_t frames() const;
    // Length in seconds.
    float length() const;
    // The samples, or nullptr once unloaded; a reader keeps what it holds even if the clip is unloaded.
    std::shared_ptr<const std::vector<float>> samples() const { return samples_.load(); }
    // Frees the samples; from then on the clip plays as silence of zero length.
    void unloadAudioData() { samples_.store(nullptr); }

private:
    std::string name_;
    int sampleRate_;
    // Atomic because the audio thread reads it while the main thread may unload it.
    std::atomic<std::shared_ptr<const std::vector<float>>> samples_;
};

}  // namespace keyfall::audio
