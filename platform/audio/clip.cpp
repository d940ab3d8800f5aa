#include "platform/audio/clip.h"

#include "platform/audio/audio_format.h"

namespace keyfall::audio {

Clip::Clip(std::string name, std::vector<float> samples) : name_(std::move(name)) {
    samples.resize(samples.size() - samples.size() % mixChannels);
    samples_.store(std::make_shared<const std::vector<float>>(std::move(samples)));
}

std::size_t Clip::frames() const {
    std::shared_ptr<const std::vector<float>> held = samples();
    return held ? held->size() / mixChannels : 0;
}

float Clip::length() const { return static_cast<float>(static_cast<double>(frames()) / mixRate); }

}  // namespace keyfall::audio
