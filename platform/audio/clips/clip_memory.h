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

// While one lives on a thread, samples freed there are only freed: the mixer's render holds one, so the
// audio thread never walks the heap.
class RenderingHere {
public:
    RenderingHere();
    ~RenderingHere();
    RenderingHere(const RenderingHere&) = delete;
    RenderingHere& operator=(const RenderingHere&) = delete;

private:
    bool wasRendering_;
};

}  // namespace keyfall::audio::detail
