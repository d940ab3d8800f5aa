/*
 * Starts a timeline's clip on the neighbouring audio source; each update then turns the source's
 * position into timeline samples and has the package deliver the events passed since the last one.
 * The clip's rate and the timeline's may differ, so positions are converted both ways. Nothing is
 * followed until load has set timeline_.
 */
#include "platform/audio/music/music_player.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "platform/audio/audio_format.h"
#include "platform/audio/mixer/audio_source.h"
#include "platform/audio/music/timeline_package.h"
#include "platform/engine/engine.h"
#include "platform/engine/objects/object.h"

namespace keyfall::audio {

namespace {

// The rate of the song's frames, which the audio source counts in.
int clipRate(const Timeline& timeline) {
    return timeline.sourceClip() ? timeline.sourceClip()->sampleRate() : defaultRate;
}

}  // namespace

void MusicPlayer::load(std::shared_ptr<Timeline> timeline, int startSample, bool autoPlay) {
    AudioSource& source = audioSource();
    source.setClip(timeline->sourceClip());
    // 64-bit because the product outgrows int within seconds of song: sample 88200 at 44100 Hz on
    // a 48000 Hz clip multiplies to over 4 billion before dividing down to 96000.
    source.setTimeSamples(static_cast<int>(std::int64_t{startSample} * clipRate(*timeline) / timeline->sampleRate()));
    package().load(timeline);
    // A negative start is a lead-in; following begins at 0, so an event at sample 0 is still
    // delivered.
    timeline->setLatestSampleTime(std::max(startSample, 0));
    followedSample_ = timeline->latestSampleTime();
    timeline_ = std::move(timeline);
    if (autoPlay) source.play();
}

void MusicPlayer::update() {
    if (!timeline_) return;
    const int now = songSample();
    timeline_->setLatestSampleTime(now);
    package().follow(*timeline_, followedSample_, now, engine().time().preciseTime());
    // follow leaves out its end sample, so starting there next time neither repeats nor skips an
    // event.
    followedSample_ = now;
}

int MusicPlayer::songSample() const {
    const std::int64_t frames = std::max(audioSource().timeSamples(), 0);
    return static_cast<int>(frames * timeline_->sampleRate() / clipRate(*timeline_));
}

AudioSource& MusicPlayer::audioSource() const {
    AudioSource* source = object().getComponent<AudioSource>();
    if (source == nullptr)
        throw std::logic_error("music player on '" + object().name() + "' has no audio source beside it");
    return *source;
}

TimelinePackage& MusicPlayer::package() const { return engine().services().get<TimelinePackage>(); }

}  // namespace keyfall::audio
