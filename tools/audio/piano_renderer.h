#pragma once

#include <filesystem>
#include <vector>

#include "tools/audio/note_events.h"

namespace keyfall::tools {

// A General MIDI piano rendered offline by FluidSynth, with no audio driver. One renderer belongs to
// one thread; every piece gets a synthesizer of its own, so it sounds the same whatever came before it.
class PianoRenderer {
public:
    static constexpr const char* defaultSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

    explicit PianoRenderer(const std::filesystem::path& soundFont = defaultSoundFont);
    ~PianoRenderer();
    PianoRenderer(const PianoRenderer&) = delete;
    PianoRenderer& operator=(const PianoRenderer&) = delete;

    // Mono samples at ClipTiming::sampleRate: the events played from frame 0, then the ring of the
    // last notes, at most `tailSeconds` long and faded out at its end if it still sounds there.
    std::vector<float> render(const std::vector<NoteEvent>& events, double tailSeconds);

private:
    struct Synth;
    std::filesystem::path soundFont_;
};

}  // namespace keyfall::tools
