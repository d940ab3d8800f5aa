#include "tests/own_music/fixtures/tile_accuracy.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "own_music/song_analysis.h"
#include "tests/own_music/fixtures/known_songs.h"

namespace keyfall::own_music {
namespace {

// The songs kept apart from the tuning: at hard, tiles sit on the true onsets (precision), most of
// the onsets the density allows get one (recall), and they sit close.
TEST(TileAccuracy, HeldOutSongsMeetTheGoals) {
    testing::TileAccuracy total;
    for (const testing::KnownSong& song : testing::heldOutSongs()) {
        const AnalysedSong analysed = analyseSong(song.name, song.file, Difficulty::Hard);
        const testing::TileAccuracy accuracy = testing::measureTiles(analysed.tiles, song.onsets, Difficulty::Hard);
        std::printf("%-12s tiles %4zu  precision %.3f  recall %.3f  median %.1f ms\n", song.name.c_str(),
                    accuracy.tiles, accuracy.precision(), accuracy.recall(), accuracy.medianErrorMs());
        total += accuracy;
    }
    std::printf("%-12s tiles %4zu  precision %.3f  recall %.3f  median %.1f ms\n", "all", total.tiles,
                total.precision(), total.recall(), total.medianErrorMs());
    EXPECT_GE(total.precision(), 0.95);
    EXPECT_GE(total.recall(), 0.85);
    EXPECT_LE(total.medianErrorMs(), 10);
}

}  // namespace
}  // namespace keyfall::own_music
