#include "tools/piano_renderer.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "tools/clip_timing.h"

namespace keyfall::tools {

namespace {

constexpr int acousticGrandPiano = 0;
constexpr double synthGain = 0.5;
// Below this the last notes have rung out.
constexpr float silence = 1e-4f;
// Ten seconds: longer than any piano note of the sound font rings.
constexpr int maxFlushBlocks = 10 * ClipTiming::sampleRate / ClipTiming::blockFrames;
// How long a ring cut off at the end of the tail takes to fade out.
constexpr double cutFadeSeconds = 0.25;
// How long the reverb takes to fall silent once the last voice has ended: two seconds.
constexpr int reverbDecayBlocks = 2 * ClipTiming::sampleRate / ClipTiming::blockFrames;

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

struct PianoRenderer::Synth {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    int soundFont = -1;

    ~Synth() {
        if (synth != nullptr) delete_fluid_synth(synth);
        if (settings != nullptr) delete_fluid_settings(settings);
    }
};

PianoRenderer::PianoRenderer(const std::filesystem::path& soundFont) : synth_(std::make_unique<Synth>()) {
    quietLog();
    synth_->settings = new_fluid_settings();
    if (synth_->settings == nullptr) throw std::runtime_error("FluidSynth: cannot make its settings");
    fluid_settings_setnum(synth_->settings, "synth.sample-rate", ClipTiming::sampleRate);
    fluid_settings_setnum(synth_->settings, "synth.gain", synthGain);
    fluid_settings_setint(synth_->settings, "synth.chorus.active", 0);
    // The renderer is used by one thread only; no locks needed.
    fluid_settings_setint(synth_->settings, "synth.threadsafe-api", 0);
    synth_->synth = new_fluid_synth(synth_->settings);
    if (synth_->synth == nullptr) throw std::runtime_error("FluidSynth: cannot make a synthesizer");
    synth_->soundFont = fluid_synth_sfload(synth_->synth, soundFont.c_str(), 1);
    if (synth_->soundFont == FLUID_FAILED)
        throw std::runtime_error("sound font " + soundFont.string() + ": cannot load");
}

PianoRenderer::~PianoRenderer() = default;

std::vector<float> PianoRenderer::render(const std::vector<NoteEvent>& events, double tailSeconds) {
    fluid_synth_t* synth = synth_->synth;
    // The last piece's notes ring on after a reset: play them out, so this piece starts from
    // silence but for a reverb tail far below hearing.
    fluid_synth_system_reset(synth);
    std::vector<float> scratch(ClipTiming::blockFrames);
    int quietBlocks = 0;
    for (int block = 0; block < maxFlushBlocks && quietBlocks < reverbDecayBlocks; ++block) {
        fluid_synth_write_float(synth, ClipTiming::blockFrames, scratch.data(), 0, 1, scratch.data(), 0, 1);
        quietBlocks = fluid_synth_get_active_voice_count(synth) == 0 ? quietBlocks + 1 : 0;
    }
    for (int channel = 0; channel < fluid_synth_count_midi_channels(synth); ++channel) {
        fluid_synth_program_select(synth, channel, synth_->soundFont, 0, acousticGrandPiano);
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
    // Every write is whole blocks: the synthesizer keeps the rest of a part-written block and would
    // hand it out at the start of the next piece.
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
