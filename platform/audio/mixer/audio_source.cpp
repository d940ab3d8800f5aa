/*
 * Forwards playback calls to a single mixer voice that is fetched on demand. Every call passes
 * through voice(), which creates the voice if there is none, so setters and getters work even
 * before awake; awake merely makes that happen early.
 */
#include "platform/audio/mixer/audio_source.h"

#include "platform/audio/mixer/mixer.h"
#include "platform/audio/mixer/voice.h"
#include "platform/engine/engine.h"

namespace keyfall::audio {

AudioSource::AudioSource() = default;

// Defined here, where Voice is a complete type, as the unique_ptr needs that to delete it.
AudioSource::~AudioSource() = default;

void AudioSource::awake() { voice(); }

// Leaves the pointer empty, so a later call through voice() would take a new voice rather than
// touch the old one.
void AudioSource::onDestroy() { voice_.reset(); }

Voice& AudioSource::voice() const {
    if (!voice_) voice_ = engine().services().get<Mixer>().createVoice();
    return *voice_;
}

void AudioSource::setClip(std::shared_ptr<Clip> clip) { voice().setClip(std::move(clip)); }

std::shared_ptr<Clip> AudioSource::clip() const { return voice().clip(); }

void AudioSource::play() { voice().play(); }

void AudioSource::pause() { voice().pause(); }

void AudioSource::stop() { voice().stop(); }

bool AudioSource::isPlaying() const { return voice().isPlaying(); }

float AudioSource::time() const { return voice().position(); }

double AudioSource::reallyHeardTime() const { return voice().reallyHeardPosition(); }

void AudioSource::setTime(float seconds) { voice().setPosition(seconds); }

int AudioSource::timeSamples() const { return voice().positionSamples(); }

void AudioSource::setTimeSamples(int samples) { voice().setPositionSamples(samples); }

float AudioSource::pitch() const { return voice().pitch(); }

void AudioSource::setPitch(float pitch) { voice().setPitch(pitch); }

float AudioSource::volume() const { return voice().volume(); }

void AudioSource::setVolume(float volume) { voice().setVolume(volume); }

bool AudioSource::mute() const { return voice().muted(); }

void AudioSource::setMute(bool mute) { voice().setMuted(mute); }

}  // namespace keyfall::audio
