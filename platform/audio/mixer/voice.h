#pragma once

#include <memory>

#include "platform/audio/clips/clip.h"

namespace keyfall::audio {

class Mixer;
namespace detail {
struct MixState;
struct VoiceState;
}  // namespace detail

// A song voice of a mixer: one clip played at a pitch, a volume and a position. Safe to control while
// the audio thread renders, and to keep after the mixer is gone. Positions are in source frames of the
// clip ("samples", at the clip's rate, 44100 without a clip) or in seconds.
class Voice {
public:
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    // Gives the voice a clip, or none; the voice stops at position 0.
    void setClip(std::shared_ptr<Clip> clip);
    std::shared_ptr<Clip> clip() const;

    // Plays from the current position; without a clip, or while playing, nothing happens.
    void play();
    // Stops where it is, for play to go on from there.
    void pause();
    // Stops and goes back to position 0.
    void stop();
    // False again once the clip has played to its end.
    bool isPlaying() const;

    // The position as heard, as far as the game knows: the output's reported latency and the player's
    // offset taken off what was rendered. Between device callbacks it moves with real time, never backwards.
    float position() const;
    // The position the player really hears, with the latency that nobody reports taken off as well:
    // the measure of how well the game follows the music, in seconds.
    double reallyHeardPosition() const;
    // A negative position is a lead-in: silence that counts up to 0 at the voice's pitch.
    void setPosition(float seconds);
    int positionSamples() const;
    void setPositionSamples(int samples);

    float pitch() const;
    // Source frames consumed per output frame: 1.15 plays 15 % faster and higher. Clamped to 0..64; not a
    // number leaves it as it was.
    void setPitch(float pitch);
    float volume() const;
    // Clamped to 0..1.
    void setVolume(float volume);
    bool muted() const;
    // A muted voice goes on advancing in silence.
    void setMuted(bool muted);

private:
    friend class Mixer;
    Voice(std::shared_ptr<detail::MixState> mix, detail::VoiceState& state) : mix_(std::move(mix)), state_(state) {}
    double heardFrames() const;
    void moveTo(double frames);

    std::shared_ptr<detail::MixState> mix_;
    detail::VoiceState& state_;
};

}  // namespace keyfall::audio
