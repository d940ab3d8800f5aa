#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

// Loudness as EBU R128 measures it (ITU-R BS.1770, through libebur128). Samples are interleaved, one
// or two channels; one channel counts as heard on both speakers, as the game plays it.
namespace keyfall::audio {

// The integrated loudness of a piece, or of one part of it: parts measured apart (on any thread)
// weigh together as the whole would.
class LoudnessMeter {
public:
    LoudnessMeter(std::span<const float> samples, int channels, int sampleRate);
    ~LoudnessMeter();
    LoudnessMeter(LoudnessMeter&&) noexcept;
    LoudnessMeter& operator=(LoudnessMeter&&) noexcept;

    // In LUFS; minus infinity for silence.
    double integratedLufs() const;
    static double integratedLufs(const std::vector<LoudnessMeter>& parts);

private:
    struct State;
    std::unique_ptr<State> state_;
};

double integratedLoudness(std::span<const float> samples, int channels, int sampleRate);

// A piece's true peak in dBFS, exact wherever it reaches `floorDbfs`; below that, some figure under
// the floor. A true-peak meter makes each point between samples from the twelve samples around it (a
// windowed sinc, four times over), which comes to no more than 2.4 times the largest of them, so only
// the stretches around samples within that of the floor are oversampled.
double truePeakNear(std::span<const float> samples, int channels, int sampleRate, double floorDbfs);

}  // namespace keyfall::audio
