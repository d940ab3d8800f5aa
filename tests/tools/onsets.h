#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>
#include <vector>

namespace keyfall::tools::testing {

// Where struck notes begin in a sound. A piano hammer's attack is rich in high frequencies that a
// note only ringing on has lost, so the energy of the samples' second difference jumps at every
// attack, even of a key struck again, and falls slowly otherwise.
class Attacks {
public:
    static constexpr long window = 256;  // about 6 ms at 44.1 kHz
    static constexpr double jump = 2;    // an attack at least doubles that energy

    // `stride` is 1 for mono samples and 2 for interleaved stereo, read on the first channel.
    Attacks(std::span<const float> samples, std::size_t stride) : total_(samples.size() / stride + 1, 0) {
        auto at = [&](std::size_t frame) -> double { return samples[frame * stride]; };
        for (std::size_t f = 1; f < total_.size(); ++f) {
            const std::size_t frame = f - 1;
            const double change = frame < 2 ? 0 : at(frame) - 2.0 * at(frame - 1) + at(frame - 2);
            total_[f] = total_[f - 1] + change * change;
        }
    }

    // How many times the energy of the window from `frame` exceeds that of the window before it.
    double ratioAt(long frame) const {
        if (frame < window) return 0;
        return energy(frame, frame + window) / (energy(frame - window, frame) + 1e-12);
    }

    // Whether an attack begins within `tolerance` frames of `frame`.
    bool near(long frame, long tolerance) const {
        for (long f = frame - tolerance; f <= frame + tolerance; f += step) {
            if (ratioAt(f) >= jump) return true;
        }
        return false;
    }

    // The shift within `search` frames either way that puts `frames` best on attacks: where the mean
    // of the logarithm of the jump is largest. Over many notes one shift stands out clearly, which a
    // single note's slow or smeared attack cannot move.
    long bestShift(const std::vector<long>& frames, long search) const {
        long best = 0;
        double bestScore = -1;
        for (long shift = -search; shift <= search; shift += step) {
            double score = 0;
            for (long frame : frames) score += std::max(0.0, std::log(ratioAt(frame + shift) + 1e-12));
            if (score > bestScore) {
                bestScore = score;
                best = shift;
            }
        }
        return best;
    }

private:
    static constexpr long step = 16;

    // The energy of frames [from, to), clipped to the sound.
    double energy(long from, long to) const {
        const long end = static_cast<long>(total_.size()) - 1;
        return total_[static_cast<std::size_t>(std::clamp(to, 0L, end))] -
               total_[static_cast<std::size_t>(std::clamp(from, 0L, end))];
    }

    std::vector<double> total_;  // the energy of the frames before each frame, summed
};

}  // namespace keyfall::tools::testing
