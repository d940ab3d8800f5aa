#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_format.h"

namespace keyfall::audio {

// A sound decoded whole: interleaved float, mono or stereo, at its own rate. The mixer plays a mono
// clip on both sides, so a mono song takes half the memory of the same song made stereo.
class Clip {
public:
    // `samples` holds interleaved frames of `channels` samples (1 or 2) at `sampleRate` frames a second;
    // a trailing part of a frame is dropped. A rate that is not positive, or other channels, is a
    // std::invalid_argument.
    Clip(std::string name, std::vector<float> samples, int sampleRate = defaultRate, int channels = mixChannels);
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    // Samples to a frame, 1 or 2; it stays so once the audio data is unloaded.
    int channels() const { return channels_; }
    // Frames of audio; 0 once the audio data is unloaded.
    std::size_t frames() const;
    // Length in seconds.
    float length() const;
    // The samples as held, `channels()` to a frame, or nullptr once unloaded; a reader keeps what it
    // holds even if the clip is unloaded.
    std::shared_ptr<const std::vector<float>> storedSamples() const { return samples_.load(); }
    // A copy of the samples as the mixer plays them at pitch 1, interleaved stereo; empty once unloaded.
    std::vector<float> stereoSamples() const;
    // Frees the samples; from then on the clip plays as silence of zero length.
    void unloadAudioData() { samples_.store(nullptr); }

private:
    std::string name_;
    int sampleRate_;
    int channels_;
    // Atomic because the audio thread reads it while the main thread may unload it.
    std::atomic<std::shared_ptr<const std::vector<float>>> samples_;
};

}  // namespace keyfall::audio
