#include "tools/audio/piano_renderer.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "tools/audio/clip_timing.h"

namespace keyfall::tools {

namespace {

constexpr int acousticGrandPiano = 0;
constexpr double synthGain = 0.5;
// Below this the last notes have rung out.
constexpr float silence = 1e-4f;
// How long a ring cut off at the end of the tail takes to fade out.
constexpr double cutFadeSeconds = 0.25;

void quietLog() {
    static const bool once = [] {
        for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG}) {
            fluid_set_log_function(level, nullptr, nullptr);
        }
        return true;
    }();
    (void)once;
}

}  // namespace

// A synthesizer with the piano's sound font loaded, made anew for every piece: a reset leaves the
// reverb's and the block buffer's state behind, and with it the piece before.
struct PianoRenderer::Synth {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    int soundFont = -1;

    explicit Synth(const std::filesystem::path& file) {
        settings = new_fluid_settings();
        if (settings == nullptr) throw std::runtime_error("FluidSynth: cannot make its settings");
        fluid_settings_setnum(settings, "synth.sample-rate", ClipTiming::sampleRate);
        fluid_settings_setnum(settings, "synth.gain", synthGain);
        fluid_settings_setint(settings, "synth.chorus.active", 0);
        // The renderer is used by one thread only; no locks needed.
        fluid_settings_setint(settings, "synth.threadsafe-api", 0);
        synth = new_fluid_synth(settings);
        if (synth == nullptr) {
            delete_fluid_settings(settings);
            throw std::runtime_error("FluidSynth: cannot make a synthesizer");
        }
        soundFont = fluid_synth_sfload(synth, file.c_str(), 1);
        if (soundFont == FLUID_FAILED) {
            delete_fluid_synth(synth);
            delete_fluid_settings(settings);
            throw std::runtime_error("sound font " + file.string() + ": cannot load");
        }
    }
    ~Synth() {
        delete_fluid_synth(synth);
        delete_fluid_settings(settings);
    }
    Synth(const Synth&) = delete;
    Synth& operator=(const Synth&) = delete;
};

PianoRenderer::PianoRenderer(const std::filesystem::path& soundFont) : soundFont_(soundFont) {
    quietLog();
    // The sound font is checked once here, so that a missing one fails before any piece.
    Synth check(soundFont_);
}

PianoRenderer::~PianoRenderer() = default;

std::vector<float> PianoRenderer::render(const std::vector<NoteEvent>& events, double tailSeconds) {
    const Synth fresh(soundFont_);
    fluid_synth_t* synth = fresh.synth;
    for (int channel = 0; channel < fluid_synth_count_midi_channels(synth); ++channel) {
        fluid_synth_program_select(synth, channel, fresh.soundFont, 0, acousticGrandPiano);
    }
    std::vector<float> left, right;
    auto renderTo = [&](std::size_t frames) {
        const std::size_t from = left.size();
        if (frames <= from) return;
        left.resize(frames);
        right.resize(frames);
        fluid_synth_write_float(synth, static_cast<int>(frames - from), left.data(), static_cast<int>(from), 1,
                                right.data(), static_cast<int>(from), 1);
    };
    for (const NoteEvent& event : events) {
        renderTo(static_cast<std::size_t>(event.frame));
        if (event.velocity > 0) {
            fluid_synth_noteon(synth, event.channel, event.key, event.velocity);
        } else {
            fluid_synth_noteoff(synth, event.channel, event.key);
        }
    }
    // The tail is whole blocks of the synthesizer's.
    const std::size_t blocks = static_cast<std::size_t>(tailSeconds * ClipTiming::sampleRate) / ClipTiming::blockFrames;
    const std::size_t end = left.size() + blocks * ClipTiming::blockFrames;
    const std::size_t step = 64 * ClipTiming::blockFrames;
    const std::size_t lastRelease = left.size();
    bool rungOut = false;
    while (left.size() < end) {
        const std::size_t from = left.size();
        renderTo(std::min(end, from + step));
        const bool quiet = std::all_of(left.begin() + static_cast<std::ptrdiff_t>(from), left.end(),
                                       [](float s) { return std::fabs(s) < silence; });
        rungOut = quiet && fluid_synth_get_active_voice_count(synth) == 0;
        if (rungOut) break;
    }
    std::vector<float> mono(left.size());
    float peak = 0;
    for (std::size_t f = 0; f < mono.size(); ++f) {
        mono[f] = 0.5f * (left[f] + right[f]);
        peak = std::max(peak, std::fabs(mono[f]));
    }
    // A ring cut off by the tail's end fades out over its last part instead of stopping dead.
    if (!rungOut) {
        const std::size_t fade =
            std::min(mono.size() - lastRelease, static_cast<std::size_t>(cutFadeSeconds * ClipTiming::sampleRate));
        for (std::size_t f = 0; f < fade; ++f)
            mono[mono.size() - 1 - f] *= static_cast<float>(f) / static_cast<float>(fade);
    }
    // Loud chords could clip; bring the whole piece down instead.
    constexpr float ceiling = 0.95f;
    if (peak > ceiling) {
        for (float& sample : mono) sample *= ceiling / peak;
    }
    return mono;
}

}  // namespace keyfall::tools
