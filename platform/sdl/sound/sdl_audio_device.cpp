#include "platform/sdl/sound/sdl_audio_device.h"

#include <SDL_mixer.h>

#include "platform/audio/audio_format.h"
#include "platform/audio/clips/clip_decoder.h"
#include "platform/audio/mixer/mixer.h"
#include "platform/sdl/sound/sdl_mixer_output.h"

namespace keyfall::sdl {

namespace {

void renderMixer(void* feed, Uint8* stream, int bytes) {
    const auto frames = static_cast<std::size_t>(bytes) / (sizeof(float) * audio::mixChannels);
    const auto& [mixer, rate] = *static_cast<const AudioDevice::Feed*>(feed);
    // SDL asks for blocks of the buffer it obtained, and plays one while it holds the next: a block is
    // heard one buffer after it is handed over.
    mixer->setOutputLatency(static_cast<double>(frames) / rate);
    mixer->renderForDevice(reinterpret_cast<float*>(stream), frames);
}

}  // namespace

AudioDevice::AudioDevice(audio::Mixer& mixer, int requestedRate) {
    mixer_output::DeviceOpening opening = mixer_output::openForDevice(bufferFrames, requestedRate);
    feed_ = {&mixer, opening.rate};
    driver_ = std::move(opening.driver);
    fallbackReason_ = std::move(opening.problem);
    name_ = std::move(opening.name);
    id_ = opening.id;
    mixer.setOutputRate(opening.rate);
    audio::setDeviceRate(opening.rate);
    // The music hook runs first in SDL_mixer's callback and owns the whole buffer.
    Mix_HookMusic(renderMixer, &feed_);
}

bool AudioDevice::stopped() const { return id_ != 0 && SDL_GetAudioDeviceStatus(id_) == SDL_AUDIO_STOPPED; }

AudioDevice::~AudioDevice() {
    Mix_HookMusic(nullptr, nullptr);
    mixer_output::closeForDevice();
    audio::setDeviceRate(0);
}

}  // namespace keyfall::sdl
