// A timeline file, read beside a short clip that a well-formed one may name ("clip": "song.wav").
#include <cstddef>
#include <cstdint>

#include "platform/assets/asset_error.h"
#include "platform/audio/audio_error.h"
#include "platform/audio/timeline_loader.h"
#include "tests/audio/fixtures/encoders.h"
#include "tests/audio/memory_asset_source.h"

namespace {

keyfall::audio::testing::MemoryAssetSource& folderWithClip() {
    static keyfall::audio::testing::MemoryAssetSource source = [] {
        keyfall::audio::testing::MemoryAssetSource s;
        s.put("AudioClips/song.wav",
              keyfall::audio::testing::encodeWav(keyfall::audio::testing::sine(440, 0.05, 8000, 1), 8000, 1));
        return s;
    }();
    return source;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    keyfall::audio::testing::MemoryAssetSource& source = folderWithClip();
    source.put("AudioClips/song.timeline.json", keyfall::Bytes(data, data + size));
    try {
        keyfall::audio::loadTimeline(source, "AudioClips/song");
    } catch (const keyfall::audio::AudioError&) {
    } catch (const keyfall::assets::AssetError&) {
    }
    return 0;
}
