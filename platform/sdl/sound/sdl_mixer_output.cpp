#include "platform/sdl/sound/sdl_mixer_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/audio/audio_error.h"
#include "platform/audio/audio_format.h"

namespace keyfall::sdl::mixer_output {

using audio::AudioError;
using audio::defaultRate;
using audio::mixChannels;

namespace {

bool deviceOpen = false;

// The rate to ask of the driver's default output: the one asked for, else the device's own where the
// driver says it (PulseAudio, PipeWire, WASAPI, Core Audio, …), else the default. Call with the audio
// subsystem started.
int rateToAsk(int requestedRate) {
    if (requestedRate > 0) return requestedRate;
    SDL_AudioSpec own;
    if (SDL_GetDefaultAudioInfo(nullptr, &own, 0) == 0 && own.freq > 0) return own.freq;
    return defaultRate;
}

// Opens SDL_mixer on a driver (nullptr: the system's choice) at `requestedRate` (0: the device's own);
// returns SDL's complaint, or "" when open.
std::string openOn(const char* driver, int bufferFrames, int requestedRate) {
    // An override, so that SDL_AUDIODRIVER in the environment cannot send the dummy output elsewhere.
    if (driver != nullptr) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    } else {
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return SDL_GetError();
    // SDL converts to float stereo, which the clips and the mixer assume. The rate and the buffer may
    // be the device's own, so that SDL neither resamples nor pads: a driver that cannot run at the rate
    // asked gives its nearest, and the mixer steps each clip to it and takes its latency from the blocks
    // it is asked for.
    if (Mix_OpenAudioDevice(rateToAsk(requestedRate), AUDIO_F32SYS, mixChannels, bufferFrames, nullptr,
                            SDL_AUDIO_ALLOW_SAMPLES_CHANGE | SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) != 0) {
        std::string problem = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return problem;
    }
    return {};
}

// SDL_mixer keeps the id of the device it opened to itself; that device is the only one open, so the
// only id SDL answers for.
SDL_AudioDeviceID openedDevice() {
    constexpr SDL_AudioDeviceID highestId = 16;
    for (SDL_AudioDeviceID id = 1; id <= highestId; ++id) {
        if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED) return id;
    }
    return 0;
}

// The default output's name as the system gives it, else the driver's.
std::string defaultOutputName() {
    char* name = nullptr;
    SDL_AudioSpec spec;
    if (SDL_GetDefaultAudioInfo(&name, &spec, 0) == 0 && name != nullptr) {
        std::string named = name;
        SDL_free(name);
        if (!named.empty()) return named;
    }
    return SDL_GetCurrentAudioDriver();
}

void close() {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    deviceOpen = false;
}

}  // namespace

DeviceOpening openForDevice(int bufferFrames, int requestedRate) {
    if (deviceOpen) throw AudioError("the audio device is open already");
    if (Mix_QuerySpec(nullptr, nullptr, nullptr) != 0) throw AudioError("SDL_mixer was opened by someone else");

    DeviceOpening opening;
    opening.problem = openOn(nullptr, bufferFrames, requestedRate);
    if (!opening.problem.empty()) {
        if (std::string problem = openOn("dummy", bufferFrames, requestedRate); !problem.empty()) {
            throw AudioError("no audio output: " + opening.problem + "; the dummy driver: " + problem);
        }
    }
    deviceOpen = true;
    opening.driver = SDL_GetCurrentAudioDriver();
    opening.id = openedDevice();
    Mix_QuerySpec(&opening.rate, nullptr, nullptr);
    if (opening.problem.empty()) opening.name = defaultOutputName();
    return opening;
}

void closeForDevice() {
    if (deviceOpen) close();
}

}  // namespace keyfall::sdl::mixer_output
