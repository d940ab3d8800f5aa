#include "platform/audio/clips/clip_sink.h"

#include <soxr.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_error.h"
#include "platform/audio/audio_format.h"

namespace keyfall::audio::detail {

namespace {

// Frames of resampled sound taken from the resampler at a time.
constexpr std::size_t resampledBlock = 16384;

void deleteResampler(soxr* resampler) { soxr_delete(resampler); }

// libsoxr's high quality (20-bit precision, flat to 91 % of the band) on one thread: a song is
// resampled once as it is decoded, and the player hears every sample of it.
soxr* makeResampler(const std::string& name, int sourceRate, int outputRate, std::size_t channels) {
    if (sourceRate == outputRate) return nullptr;
    const soxr_io_spec_t io = soxr_io_spec(SOXR_FLOAT32_I, SOXR_FLOAT32_I);
    const soxr_quality_spec_t quality = soxr_quality_spec(SOXR_HQ, 0);
    const soxr_runtime_spec_t runtime = soxr_runtime_spec(1);
    soxr_error_t error = nullptr;
    soxr* resampler =
        soxr_create(sourceRate, outputRate, static_cast<unsigned>(channels), &error, &io, &quality, &runtime);
    if (resampler == nullptr) {
        throw AudioError("clip " + name + ": cannot resample from " + std::to_string(sourceRate) + " to " +
                         std::to_string(outputRate) + " Hz: " + (error != nullptr ? error : "no reason given"));
    }
    return resampler;
}

}  // namespace

void refuseLength(const std::string& name, double seconds) {
    throw ClipTooLong("clip " + name + ": refused: it lasts " + std::to_string(std::lround(seconds)) +
                      " s, more than the " + std::to_string(std::lround(maxClipSeconds)) + " s a clip may last");
}

void checkClaimedLength(const std::string& name, double seconds) {
    if (seconds > maxClipSeconds) refuseLength(name, seconds);
}

ClipSink::ClipSink(std::string name, int sourceRate, int sourceChannels, int outputRate, double expectedSeconds)
    : name_(std::move(name)),
      sourceRate_(sourceRate),
      sourceChannels_(sourceChannels),
      channels_(sourceChannels == mixChannels ? mixChannels : 1),
      maxFrames_(static_cast<std::size_t>(maxClipSeconds * sourceRate)),
      resampler_(makeResampler(name_, sourceRate, outputRate, channels_), deleteResampler) {
    const double reserved = std::clamp(expectedSeconds, 0.0, maxClipSeconds) * outputRate;
    // A little over, for the frames that rounding and a resampler's flush may add: the clip is the
    // largest thing the game holds, and a vector that grows past its room holds it twice for a moment.
    out_.reserve((static_cast<std::size_t>(reserved) + 64) * channels_);
    if (resampler_) resampled_.resize(resampledBlock * channels_);
}

ClipSink::~ClipSink() = default;

void ClipSink::add(const float* samples, std::size_t frames) {
    added_ += frames;
    if (added_ > maxFrames_) refuseLength(name_, static_cast<double>(added_) / sourceRate_);
    if (sourceChannels_ > mixChannels) {
        // No layout of more channels is the same in every format: they are heard alike on both sides.
        mixedDown_.resize(frames);
        for (std::size_t f = 0; f < frames; ++f) {
            const float* frame = samples + f * static_cast<std::size_t>(sourceChannels_);
            float sum = 0;
            for (int c = 0; c < sourceChannels_; ++c) sum += frame[c];
            mixedDown_[f] = sum / static_cast<float>(sourceChannels_);
        }
        samples = mixedDown_.data();
    }
    if (resampler_) {
        resample(samples, frames);
    } else {
        out_.insert(out_.end(), samples, samples + frames * channels_);
    }
}

void ClipSink::resample(const float* samples, std::size_t frames) {
    // Given no input, the resampler gives out what it still holds, a block at a time, until it is empty.
    const bool flushing = samples == nullptr;
    std::size_t taken = 0;
    while (true) {
        std::size_t used = 0;
        std::size_t made = 0;
        soxr_error_t error = soxr_process(resampler_.get(), flushing ? nullptr : samples + taken * channels_,
                                          frames - taken, &used, resampled_.data(), resampledBlock, &made);
        if (error != nullptr) throw AudioError("clip " + name_ + ": cannot resample: " + error);
        out_.insert(out_.end(), resampled_.begin(), resampled_.begin() + static_cast<std::ptrdiff_t>(made * channels_));
        taken += used;
        if (flushing ? made == 0 : taken == frames && made < resampledBlock) return;
    }
}

DecodedSound ClipSink::finish() {
    if (resampler_) resample(nullptr, 0);
    return {std::move(out_), static_cast<int>(channels_)};
}

}  // namespace keyfall::audio::detail
