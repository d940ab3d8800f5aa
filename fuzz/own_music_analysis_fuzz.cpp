// A player's file (any bytes) through the decode and the analysis that places its tiles: it is
// refused with a reason, or its tiles keep the rules of a playable song.
#include <cstddef>
#include <cstdint>

#include "fuzz/rule.h"
#include "own_music/analysis_error.h"
#include "own_music/difficulty.h"
#include "own_music/song_analysis.h"
#include "own_music/tile_placing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace keyfall::own_music;
    const keyfall::Bytes bytes(data, data + size);
    try {
        const AnalysedSong song = analyseSong("fuzzed", bytes, Difficulty::Hard);
        keyfall::fuzz::requireRule(song.seconds <= longestSongSeconds + 0.5, "a song lasts ten minutes at most");
        keyfall::fuzz::requireRule(song.onsets >= fewestOnsets, "a song has enough onsets");
        keyfall::fuzz::requireRule(song.tiles.size() <= song.onsets, "no more tiles than onsets");
        for (std::size_t i = 0; i < song.tiles.size(); ++i) {
            keyfall::fuzz::requireRule(song.tiles[i] >= 0 && song.tiles[i] <= song.seconds + 0.1,
                                       "a tile lies inside the song");
            if (i > 0) {
                keyfall::fuzz::requireRule(song.tiles[i] - song.tiles[i - 1] >= shortestStepSeconds - 1e-6,
                                           "no two tiles closer than the shortest step");
            }
        }
        keyfall::fuzz::requireRule(song.loudness.gainDb <= targetLufs - song.loudness.integratedLufs + 1e-9,
                                   "the gain never makes a song louder than the target");
    } catch (const AnalysisError&) {
    }
    return 0;
}
