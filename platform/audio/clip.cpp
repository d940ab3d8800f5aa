/*
 * Keeps the samples behind one atomic shared pointer that unloading swaps for null.
 */
#include "platform/audio/clip.h"

#include <stdexcept>

namespace keyfall::audio {

Clip::Clip(std::string name, std::vector<float> samples, int sampleRate)
    : name_(std::move(name)), sampleRate_(sampleRate) {
    if (sampleRate <= 0)
        throw std::invalid_argument("clip " + name_ + ": a rate of " + std::to_string(sampleRate) + " Hz");
    // Five floats are cut to four, two whole stereo frames.
    samples.resize(samples.size() - samples.size() % mixChannels);
    samples_.store(std::make_shared<const std::vector<float>>(std::move(samples)));
}

std::size_t Clip::frames() const {
    // Loaded once, so an unload after the null test cannot free them.
    std::shared_ptr<const std::vector<float>> held = samples();
    return held ? held->size() / mixChannels : 0;
}

float Clip::length() const { return static_cast<float>(static_cast<double>(frames()) / sampleRate_); }

}  // namespace keyfall::audio
