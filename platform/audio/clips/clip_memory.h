#pragma once

#include <cstddef>
#include <memory>
#include <vector>

// A song's samples are the largest thing the game holds, and the C library keeps what is freed for the
// next allocation: songs played one after another would leave the menu tens of MiB larger. So a
// clip's samples give their memory back to the system when the last reader lets them go.
namespace keyfall::audio::detail {

// Clips smaller than this are not worth a walk over the heap when they go.
inline constexpr std::size_t trimmedClipBytes = std::size_t{1} << 20;

// `samples`, held so that freeing them hands the memory they leave back to the system.
std::shared_ptr<const std::vector<float>> holdClipSamples(std::vector<float> samples);

// While one lives on a thread, samples freed there are only freed and their memory stays with the C
// library: the mixer's render holds one, so that the audio thread never walks the heap, and so does a
// tool that decodes piece after piece, whose next piece takes the memory at once.
class FreedMemoryKeptHere {
public:
    FreedMemoryKeptHere();
    ~FreedMemoryKeptHere();
    FreedMemoryKeptHere(const FreedMemoryKeptHere&) = delete;
    FreedMemoryKeptHere& operator=(const FreedMemoryKeptHere&) = delete;

private:
    bool wasKept_;
};

}  // namespace keyfall::audio::detail
