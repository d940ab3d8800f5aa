#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

struct soxr;

// Where a decoder puts the sound it decodes: float at the output's rate, resampled on the way when the
// clip's own rate differs, so that a clip holds what a song at pitch 1 plays. Stereo stays stereo;
// mono, and more channels than two (heard alike on both sides), are kept as one channel.
namespace keyfall::audio::detail {

// Songs last a few minutes: ten minutes is the most a clip may last, read from its header before it
// is decoded and held to while decoding, whatever the header said.
inline constexpr double maxClipSeconds = 600;

// An AudioError refusing a clip that lasts `seconds`, past the most a clip may last.
[[noreturn]] void refuseLength(const std::string& name, double seconds);
// Refuses a clip whose header says it lasts past the most a clip may last.
void checkClaimedLength(const std::string& name, double seconds);

// A clip's samples at the output rate, `channels` to a frame.
struct DecodedSound {
    std::vector<float> samples;
    int channels = 1;
};

class ClipSink {
public:
    // `sourceChannels` is what each frame added holds; `expectedSeconds` only sets aside room.
    ClipSink(std::string name, int sourceRate, int sourceChannels, int outputRate, double expectedSeconds);
    ~ClipSink();
    ClipSink(const ClipSink&) = delete;
    ClipSink& operator=(const ClipSink&) = delete;

    int sourceRate() const { return sourceRate_; }
    // Adds `frames` frames of the source's interleaved samples at its rate; past ten minutes of them it
    // is an AudioError.
    void add(const float* samples, std::size_t frames);
    // Everything added, at the output rate.
    DecodedSound finish();

private:
    void resample(const float* samples, std::size_t frames);

    std::string name_;
    int sourceRate_;
    int sourceChannels_;
    std::size_t channels_;
    std::size_t maxFrames_;
    std::size_t added_ = 0;
    std::vector<float> mixedDown_;  // a block of added sound of more than two channels, made one
    std::vector<float> resampled_;  // a block out of the resampler
    std::vector<float> out_;
    std::unique_ptr<soxr, void (*)(soxr*)> resampler_;
};

}  // namespace keyfall::audio::detail
