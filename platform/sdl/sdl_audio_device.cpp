#include "platform/sdl/sdl_audio_device.h"

#include <SDL_mixer.h>

#include "platform/audio/audio_format.h"
#include "platform/audio/mixer.h"
#include "platform/sdl/sdl_mixer_output.h"

namespace keyfall::sdl {

namespace {

void renderMixer(void* mixer, Uint8* stream, int bytes) {
    const auto frames = static_cast<std::size_t>(bytes) / (sizeof(float) * audio::mixChannels);
    auto& to = *static_cast<audio::Mixer*>(mixer);
    // SDL asks for blocks of the buffer it obtained, and plays one while it holds the next: a block is
    // heard one buffer after it is handed over.
    to.setOutputLatency(static_cast<double>(frames) / audio::mixRate);
    to.renderForDevice(reinterpret_cast<float*>(stream), frames);
}

}  // namespace

AudioDevice::AudioDevice(audio::Mixer& mixer) {
    mixer_output::DeviceOpening opening = mixer_output::openForDevice(bufferFrames);
    driver_ = std::move(opening.driver);
    fallbackReason_ = std::move(opening.problem);
    name_ = std::move(opening.name);
    id_ = opening.id;
    // The music hook runs first in SDL_mixer's callback and owns the whole buffer.
    Mix_HookMusic(renderMixer, &mixer);
}

bool AudioDevice::stopped() const { return id_ != 0 && SDL_GetAudioDeviceStatus(id_) == SDL_AUDIO_STOPPED; }

AudioDevice::~AudioDevice() {
    Mix_HookMusic(nullptr, nullptr);
    mixer_output::closeForDevice();
}

}  // namespace keyfall::sdl
