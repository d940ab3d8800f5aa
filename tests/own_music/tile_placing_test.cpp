#include "own_music/tile_placing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace keyfall::own_music {
namespace {

DetectedRhythm evenOnsets(double from, double to, double step, double strength = 1) {
    DetectedRhythm rhythm;
    for (double t = from; t < to - 1e-9; t += step) rhythm.onsets.push_back({t, strength});
    return rhythm;
}

int mostInAnyWindow(const std::vector<double>& tiles) {
    int most = 0;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const auto end = std::lower_bound(tiles.begin(), tiles.end(), tiles[i] + densityWindowSeconds);
        most = std::max(most, static_cast<int>(end - tiles.begin() - static_cast<std::ptrdiff_t>(i)));
    }
    return most;
}

struct DensityCase {
    Difficulty difficulty;
    int mostInWindow;  // tiles in any four seconds
};

class TileDensity : public ::testing::TestWithParam<DensityCase> {};

// Onsets every 0.21 s (4.8 a second, over every cap): the tiles fill each difficulty's cap and no more.
TEST_P(TileDensity, DenseMusicFillsTheCapAndNoMore) {
    const DensityCase c = GetParam();
    EXPECT_EQ(mostTilesInWindow(c.difficulty), c.mostInWindow);
    const std::vector<double> tiles = placeTiles(evenOnsets(0, 60, 0.21), c.difficulty);
    EXPECT_EQ(mostInAnyWindow(tiles), c.mostInWindow);
    EXPECT_GE(static_cast<double>(tiles.size()), 0.9 * mostTilesPerSecond(c.difficulty) * 60);
}

INSTANTIATE_TEST_SUITE_P(Difficulties, TileDensity,
                         ::testing::Values(DensityCase{Difficulty::Easy, 10}, DensityCase{Difficulty::Normal, 13},
                                           DensityCase{Difficulty::Hard, 16}));

TEST(TilePlacing, SparseMusicKeepsEveryOnset) {
    const DetectedRhythm rhythm = evenOnsets(1, 30, 0.5);
    EXPECT_EQ(placeTiles(rhythm, Difficulty::Easy).size(), rhythm.onsets.size());
}

// Onsets 0.05 s apart: no two tiles stand closer than the shortest step, and a pair exactly a
// shortest step apart both stand.
TEST(TilePlacing, NoTwoTilesCloserThanTheShortestStep) {
    const std::vector<double> tiles = placeTiles(evenOnsets(0, 10, 0.05), Difficulty::Hard);
    ASSERT_GT(tiles.size(), 10u);
    for (std::size_t i = 1; i < tiles.size(); ++i) EXPECT_GE(tiles[i] - tiles[i - 1], shortestStepSeconds - 1e-6);
    DetectedRhythm pair;
    pair.onsets = {{1.0, 1}, {1.0 + shortestStepSeconds, 1}};
    EXPECT_EQ(placeTiles(pair, Difficulty::Hard).size(), 2u);
}

// Loud onsets on the beat with weak ones 0.1 s after each: thinning keeps every loud one.
TEST(TilePlacing, ThinningKeepsTheStrongest) {
    DetectedRhythm rhythm;
    for (int i = 0; i < 40; ++i) {
        rhythm.onsets.push_back({i * 0.5 - 0.1, 0.2});
        rhythm.onsets.push_back({i * 0.5, 5.0});
        rhythm.onsets.push_back({i * 0.5 + 0.1, 0.3});
    }
    std::sort(rhythm.onsets.begin(), rhythm.onsets.end(),
              [](const Onset& a, const Onset& b) { return a.seconds < b.seconds; });
    const std::vector<double> tiles = placeTiles(rhythm, Difficulty::Hard);
    ASSERT_EQ(tiles.size(), 40u);
    for (int i = 0; i < 40; ++i) EXPECT_NEAR(tiles[static_cast<std::size_t>(i)], i * 0.5, 1e-9);
}

// Where the onsets stop for a while, so do the tiles; every tile stands on an onset.
TEST(TilePlacing, RestsStayEmptyAndTilesOnlyStandOnOnsets) {
    DetectedRhythm rhythm = evenOnsets(0, 10, 0.3);
    const DetectedRhythm after = evenOnsets(20, 30, 0.3);
    rhythm.onsets.insert(rhythm.onsets.end(), after.onsets.begin(), after.onsets.end());
    for (double tile : placeTiles(rhythm, Difficulty::Hard)) {
        EXPECT_FALSE(tile > 10 && tile < 20) << tile;
        EXPECT_TRUE(std::any_of(rhythm.onsets.begin(), rhythm.onsets.end(), [&](const Onset& o) {
            return std::fabs(o.seconds - tile) < 1e-9;
        })) << tile;
    }
}

struct SnapCase {
    const char* name;
    double beatJitter;   // each beat's offset from a steady grid, alternating in sign
    double onsetOffset;  // how far the onset lies from a grid point
    bool moved;
};

class Snapping : public ::testing::TestWithParam<SnapCase> {};

// A beat every 0.5 s from 1 s (grid steps of 0.125 s); one onset near the grid point at 5.125 s.
TEST_P(Snapping, OnsetsNearASteadyGridMoveOntoIt) {
    const SnapCase c = GetParam();
    DetectedRhythm rhythm;
    for (int i = 0; i < 20; ++i) rhythm.beats.push_back(1 + 0.5 * i + (i % 2 == 0 ? c.beatJitter : -c.beatJitter));
    rhythm.onsets = {{5.125 + c.onsetOffset, 1}};
    const std::vector<double> tiles = placeTiles(rhythm, Difficulty::Hard);
    ASSERT_EQ(tiles.size(), 1u);
    EXPECT_NEAR(tiles[0], c.moved ? 5.125 : 5.125 + c.onsetOffset, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Cases, Snapping,
                         ::testing::Values(SnapCase{"a_few_ms_early", 0, -0.005, true},
                                           SnapCase{"a_few_ms_late", 0, 0.006, true},
                                           SnapCase{"far_from_the_grid", 0, 0.03, false},
                                           SnapCase{"beats_not_steady", 0.04, 0.004, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Snapping, NoBeatsLeaveOnsetsWhereTheyAre) {
    DetectedRhythm rhythm;
    rhythm.onsets = {{1.003, 1}, {2.5, 1}};
    EXPECT_EQ(placeTiles(rhythm, Difficulty::Hard), (std::vector<double>{1.003, 2.5}));
}

}  // namespace
}  // namespace keyfall::own_music
