#pragma once

#include <string>
#include <vector>

#include "own_music/difficulty.h"
#include "own_music/loudness_gain.h"
#include "own_music/onset_detection.h"
#include "platform/bytes.h"

namespace keyfall::own_music {

// The fewest onsets a song must have to be played, and the longest song taken.
constexpr std::size_t fewestOnsets = 20;
constexpr double longestSongSeconds = 600;
// The rate songs are analysed at; tiles are counted in its frames.
constexpr int analysisRate = 44100;

// What the analysis of a player's file gives the import.
struct AnalysedSong {
    double seconds = 0;
    std::size_t onsets = 0;
    std::vector<double> tiles;  // seconds into the song
    LoudnessGain loudness;
};

// The tiles as the frames at analysisRate that a timeline counts them in.
std::vector<int> tileFrames(const AnalysedSong& song);

// Decodes a player's file and places its tiles at `difficulty`. An empty file, one that is not audio
// we decode, one longer than ten minutes, a silent one (no stretch of it as loud as -70 LUFS, where
// loudness meters stop hearing), or one with fewer than `fewestOnsets` onsets
// is an AnalysisError naming `name` and the reason.
AnalysedSong analyseSong(const std::string& name, const Bytes& bytes, Difficulty difficulty,
                         const OnsetSettings& settings = {});

}  // namespace keyfall::own_music
