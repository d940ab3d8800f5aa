/*
 * Turns a song sheet into piano audio with matching step positions, cuts a faded preview from that
 * audio, and packs an encoded clip with its timeline. The rendered song carries the preview start
 * frame from the first stage to the second. Packing takes the mp3 bytes and step frames from its
 * caller.
 */
#include "tools/song_render.h"

#include <algorithm>

#include "tools/note_events.h"
#include "tools/song_timeline.h"
#include "tools/zip_writer.h"

namespace keyfall::tools {

namespace {

constexpr double tailSeconds = 2.5;
constexpr double previewSeconds = 15;
constexpr double previewLeadSeconds = 0.2;
constexpr double fadeInSeconds = 0.2;
constexpr double fadeOutSeconds = 1.5;

}  // namespace

RenderedSong renderSong(const songsheet::Sheet& sheet, PianoRenderer& piano) {
    const ClipTiming timing;
    RenderedSong song;
    // Notes and step frames must use the same timing, or the steps drift from the audio.
    song.samples = piano.render(noteEvents(sheet, timing), tailSeconds);
    song.stepFrames = stepFrames(sheet, timing);
    const double previewStart = sheet.audition ? sheet.onsetOf(sheet.audition->start) : 0;
    // Clamped because an onset at 0.1 s minus the lead would be negative, and previewSamples casts
    // this frame to an unsigned type.
    song.previewFrame = std::max(0, timing.frameOf(previewStart) - static_cast<int>(previewLeadSeconds * ClipTiming::sampleRate));
    return song;
}

std::vector<float> previewSamples(const RenderedSong& song) {
    constexpr auto rate = static_cast<double>(ClipTiming::sampleRate);
    const auto wanted = static_cast<std::size_t>(previewSeconds * rate);
    // A preview near the end of a short song starts earlier, so it still lasts its full length.
    const std::size_t length = std::min(wanted, song.samples.size());
    // For a 20 s song with its preview frame at 12 s, this picks 5 s. The subtraction can't wrap,
    // as length never exceeds the sample count.
    const std::size_t start = std::min(static_cast<std::size_t>(song.previewFrame), song.samples.size() - length);
    std::vector<float> preview(song.samples.begin() + static_cast<std::ptrdiff_t>(start),
                               song.samples.begin() + static_cast<std::ptrdiff_t>(start + length));
    const auto fadeIn = std::min(length, static_cast<std::size_t>(fadeInSeconds * rate));
    const auto fadeOut = std::min(length, static_cast<std::size_t>(fadeOutSeconds * rate));
    for (std::size_t f = 0; f < fadeIn; ++f) preview[f] *= static_cast<float>(f) / static_cast<float>(fadeIn);
    // Runs backwards from the last sample, which becomes zero. In very short clips both fades
    // overlap and multiply.
    for (std::size_t f = 0; f < fadeOut; ++f) preview[length - 1 - f] *= static_cast<float>(f) / static_cast<float>(fadeOut);
    return preview;
}

Bytes songArchive(const std::string& assetName, const std::string& trackId, const Bytes& mp3,
                  const std::vector<int>& stepFrames) {
    const std::string clipFile = assetName + ".mp3";
    const std::string timeline = timelineJson(assetName, clipFile, trackId, stepFrames, ClipTiming::sampleRate);
    return zipArchive({{assetName + ".timeline.json", toBytes(timeline)}, {clipFile, mp3}});
}

}  // namespace keyfall::tools
