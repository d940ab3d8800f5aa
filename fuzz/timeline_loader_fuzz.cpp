// A timeline file, read from its folder beside a short clip that a well-formed one may name
// ("clip": "song.wav"). A clip of another length lies outside the folder: a timeline never reaches it.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "fuzz/rule.h"
#include "platform/assets/asset_error.h"
#include "platform/audio/audio_error.h"
#include "platform/audio/clips/clip.h"
#include "platform/audio/music/timeline.h"
#include "platform/audio/music/timeline_loader.h"
#include "tests/audio/fixtures/encoders.h"
#include "tests/audio/memory_asset_source.h"

namespace {

// At the 8000 samples a second of clipOf this is 400 samples, so loading it takes little of a run.
constexpr double clipSeconds = 0.05;

keyfall::Bytes clipOf(double seconds) {
    return keyfall::audio::testing::encodeWav(keyfall::audio::testing::sine(440, seconds, 8000, 1), 8000, 1);
}

keyfall::audio::testing::MemoryAssetSource& folderWithClip() {
    // Built once and kept across runs; only the timeline's text is put in anew.
    static keyfall::audio::testing::MemoryAssetSource source = [] {
        keyfall::audio::testing::MemoryAssetSource s;
        s.put("AudioClips/song.wav", clipOf(clipSeconds));
        // The two decoys last 0.1 s under the same file name, so a loader that leaves the
        // timeline's folder is given away by the length.
        s.put("song.wav", clipOf(2 * clipSeconds));
        s.put("Other/song.wav", clipOf(2 * clipSeconds));
        return s;
    }();
    return source;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    keyfall::audio::testing::MemoryAssetSource& source = folderWithClip();
    source.put("AudioClips/song.timeline.json", keyfall::Bytes(data, data + size));
    // A refusal by either error type is a good result. A broken rule aborts instead of throwing,
    // so the handlers below can't hide it.
    try {
        const std::shared_ptr<keyfall::audio::Timeline> timeline =
            keyfall::audio::loadTimeline(source, "AudioClips/song");
        // A decoy is 0.05 s off and breaks the rule, while 0.005 s leaves room for rounding in the
        // length.
        keyfall::fuzz::requireRule(std::abs(timeline->sourceClip()->length() - clipSeconds) < 0.005,
                                   "a timeline's clip lies in its own folder");
        // Summed over the tracks, since the limit is for the whole timeline and not for one track.
        std::size_t events = 0;
        for (const keyfall::audio::TimelineTrack& track : timeline->tracks()) events += track.events.size();
        keyfall::fuzz::requireRule(events <= keyfall::audio::MOST_TIMELINE_EVENTS,
                                   "a timeline holds no more events than the longest song");
    } catch (const keyfall::audio::AudioError&) {
    } catch (const keyfall::assets::AssetError&) {
    }
    return 0;
}
