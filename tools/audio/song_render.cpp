#include "tools/audio/song_render.h"

#include <algorithm>

#include "platform/audio/music/timeline_writer.h"
#include "tools/archives/zip_writer.h"
#include "tools/audio/note_events.h"

namespace keyfall::tools {

namespace {

// The next lap starts once the song has stopped and its last tile has left the screen. The tile
// leaves 0.76 s of the song after its note at every lap's speed (it falls 7.6 units from the hit line
// to below the screen at 10 units a second, and the field and the song speed up alike), so the clip
// lasts a little longer than that after the last tile's note and no longer: a held last chord fades
// out there, and a song that has rung out sooner is filled with silence.
constexpr double afterLastStepSeconds = 1.0;
constexpr double endFadeSeconds = 0.3;
constexpr double previewSeconds = 15;
constexpr double previewLeadSeconds = 0.2;
constexpr double fadeInSeconds = 0.2;
constexpr double fadeOutSeconds = 1.5;

// Brings the last `frames` samples down to nothing, evenly.
void fadeToSilence(std::vector<float>& samples, std::size_t frames) {
    frames = std::min(frames, samples.size());
    for (std::size_t f = 0; f < frames; ++f)
        samples[samples.size() - 1 - f] *= static_cast<float>(f) / static_cast<float>(frames);
}

}  // namespace

RenderedSong renderSong(const songsheet::Sheet& sheet, PianoRenderer& piano) {
    const ClipTiming timing;
    RenderedSong song;
    // The steps first: a sheet that no timeline could hold stops before it is rendered.
    song.stepFrames = stepFrames(sheet, timing);
    song.samples = piano.render(noteEvents(sheet, timing), afterLastStepSeconds);
    if (!song.stepFrames.empty()) {
        const auto end = static_cast<std::size_t>(song.stepFrames.back()) +
                         static_cast<std::size_t>(afterLastStepSeconds * ClipTiming::sampleRate);
        const bool cut = song.samples.size() > end;
        song.samples.resize(end, 0.0f);
        if (cut) fadeToSilence(song.samples, static_cast<std::size_t>(endFadeSeconds * ClipTiming::sampleRate));
    }
    const double previewStart = sheet.audition ? sheet.onsetOf(sheet.audition->start) : 0;
    song.previewFrame =
        std::max(0, timing.frameOf(previewStart) - static_cast<int>(previewLeadSeconds * ClipTiming::sampleRate));
    return song;
}

std::vector<float> previewSamples(const RenderedSong& song) {
    constexpr auto rate = static_cast<double>(ClipTiming::sampleRate);
    const auto wanted = static_cast<std::size_t>(previewSeconds * rate);
    // A preview near the end of a short song starts earlier, so it still lasts its full length.
    const std::size_t length = std::min(wanted, song.samples.size());
    const std::size_t start = std::min(static_cast<std::size_t>(song.previewFrame), song.samples.size() - length);
    std::vector<float> preview(song.samples.begin() + static_cast<std::ptrdiff_t>(start),
                               song.samples.begin() + static_cast<std::ptrdiff_t>(start + length));
    const auto fadeIn = std::min(length, static_cast<std::size_t>(fadeInSeconds * rate));
    const auto fadeOut = std::min(length, static_cast<std::size_t>(fadeOutSeconds * rate));
    for (std::size_t f = 0; f < fadeIn; ++f) preview[f] *= static_cast<float>(f) / static_cast<float>(fadeIn);
    fadeToSilence(preview, fadeOut);
    return preview;
}

Bytes songArchive(const std::string& assetName, const std::string& trackId, const Bytes& mp3,
                  const std::vector<int>& stepFrames) {
    const std::string clipFile = assetName + ".mp3";
    const std::string timeline = audio::timelineJson(assetName, clipFile, trackId, stepFrames, ClipTiming::sampleRate);
    return zipArchive({{assetName + ".timeline.json", toBytes(timeline)}, {clipFile, mp3, true}});
}

}  // namespace keyfall::tools
