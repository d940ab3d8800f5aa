#include "platform/audio/clips/clip_memory.h"

#include <malloc.h>

namespace keyfall::audio::detail {

namespace {

thread_local bool keptHere = false;

void release(const std::vector<float>* samples) {
    const bool large = samples->capacity() * sizeof(float) >= trimmedClipBytes;
    delete samples;
    // Both the pages of a mapped block and the free pages inside the heap go back.
    if (large && !keptHere) malloc_trim(0);
}

}  // namespace

std::shared_ptr<const std::vector<float>> holdClipSamples(std::vector<float> samples) {
    return {new std::vector<float>(std::move(samples)), release};
}

FreedMemoryKeptHere::FreedMemoryKeptHere() : wasKept_(keptHere) { keptHere = true; }

FreedMemoryKeptHere::~FreedMemoryKeptHere() { keptHere = wasKept_; }

}  // namespace keyfall::audio::detail
