/*
 * Builds clips and answers for their length and samples. Each reader takes its own shared pointer
 * first, so an unload on another thread cannot free the samples while they are in use.
 */
#include "platform/audio/clips/clip.h"

#include <stdexcept>

#include "platform/audio/clips/clip_memory.h"

namespace keyfall::audio {

Clip::Clip(std::string name, std::vector<float> samples, int sampleRate, int channels)
    : name_(std::move(name)), sampleRate_(sampleRate), channels_(channels) {
    if (sampleRate <= 0)
        throw std::invalid_argument("clip " + name_ + ": a rate of " + std::to_string(sampleRate) + " Hz");
    // Checked before the remainder below, which would divide by zero for 0 channels.
    if (channels != 1 && channels != mixChannels)
        throw std::invalid_argument("clip " + name_ + ": " + std::to_string(channels) + " channels");
    // Five stereo samples become four; a mono clip loses none.
    samples.resize(samples.size() - samples.size() % static_cast<std::size_t>(channels));
    samples_.store(detail::holdClipSamples(std::move(samples)));
}

std::size_t Clip::frames() const {
    std::shared_ptr<const std::vector<float>> held = storedSamples();
    return held ? held->size() / static_cast<std::size_t>(channels_) : 0;
}

float Clip::length() const { return static_cast<float>(static_cast<double>(frames()) / sampleRate_); }

std::vector<float> Clip::stereoSamples() const {
    std::shared_ptr<const std::vector<float>> held = storedSamples();
    if (!held) return {};
    if (channels_ == mixChannels) return *held;
    std::vector<float> stereo(held->size() * mixChannels);
    // Each mono sample goes to both sides: {0.1, 0.2} becomes {0.1, 0.1, 0.2, 0.2}.
    for (std::size_t f = 0; f < held->size(); ++f) stereo[f * mixChannels] = stereo[f * mixChannels + 1] = (*held)[f];
    return stereo;
}

}  // namespace keyfall::audio
