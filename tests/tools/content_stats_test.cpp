/*
 * Checks the figures worked out from a song's tile positions, the verdict on its rules, the
 * printed summary and the order of prices. Tile times written in seconds become sample positions
 * at a coarse rate, and are measured together with a price and a clip length. The resulting stats
 * are then read directly or passed on as a list to be summarised.
 */
#include "tools/content_build/content_stats.h"

#include <gtest/gtest.h>

#include <sstream>

#include "tools/content_build/catalog_contents.h"

namespace keyfall::tools {
namespace {

constexpr int rate = 1000;  // one sample a millisecond

// The cast drops any fraction, so a time finer than a millisecond moves down: 6.25 s gives sample
// 6250, but 0.0015 s gives 1.
std::vector<int> samplesAt(const std::vector<double>& seconds) {
    std::vector<int> samples;
    for (double s : seconds) samples.push_back(static_cast<int>(s * rate));
    return samples;
}

TEST(ContentStatsTest, MeasuresStepsAndTheDensityOfEachThird) {
    // A 9-second clip: two tiles in the first third, three in the second, four in the last.
    const SongStats song =
        measureSong("Song", catalog::Price::unlocked(), samplesAt({1, 2, 3.5, 4.5, 5.5, 6.25, 7, 7.75, 8.5}), rate, 9);
    EXPECT_EQ(song.tiles, 9);
    EXPECT_DOUBLE_EQ(song.tilesPerSecond(), 1.0);
    EXPECT_DOUBLE_EQ(song.shortestStep, 0.75);
    // The eight steps sort to four of 0.75, three of 1 and one of 1.5. With an even count the
    // upper middle value is expected, not the mean of 0.875.
    EXPECT_DOUBLE_EQ(song.medianStep, 1.0);
    EXPECT_NEAR(song.thirds[0], 2.0 / 3, 1e-9);
    EXPECT_NEAR(song.thirds[1], 3.0 / 3, 1e-9);
    EXPECT_NEAR(song.thirds[2], 4.0 / 3, 1e-9);
    EXPECT_FALSE(song.breaksRules());
}

// Each clip lasts 6 s, so its thirds are 2 s long. The first case has 2 tiles before 2 s against 4
// from 4 s on, and its step of exactly 0.2 s is still allowed. In the third case 2 against 2
// already breaks the rules.
TEST(ContentStatsTest, ASongBreaksTheRulesWithATooShortStepOrAnEndNoDenserThanItsStart) {
    const struct {
        const char* what;
        std::vector<double> tiles;
        bool breaks;
    } cases[] = {
        {"denser towards the end, no step under 0.2 s", {0.5, 1.5, 3.5, 4, 4.5, 5, 5.2}, false},
        {"a step of 0.15 s", {0.5, 1.5, 3.5, 4, 4.5, 5, 5.15}, true},
        {"as dense at the end as at the start", {0.5, 1.5, 2.5, 3.5, 4.5, 5.5}, true},
        {"sparser towards the end", {0.2, 0.6, 1, 1.4, 3, 5}, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(measureSong("Song", catalog::Price::unlocked(), samplesAt(c.tiles), rate, 6).breaksRules(), c.breaks)
            << c.what;
    }
}

TEST(ContentStatsTest, TheSummaryComparesTheFreeSongsWithTheDearest) {
    // Over 10 s the densities are 0.5, 1.0 and 0.2. Each song has more tiles in its first third
    // than in its last, Dear 3 against 1. Points also has the 0.1 s step, so it counts under both
    // faults but once in the total.
    const std::vector<SongStats> songs = {
        measureSong("Free", catalog::Price::unlocked(), samplesAt({1, 2, 3, 4, 5}), rate, 10),
        measureSong("Dear", catalog::Price::diamonds(20), samplesAt({1, 2, 3, 4, 4.5, 5, 5.5, 6, 6.5, 7}), rate, 10),
        measureSong("Points", catalog::Price::score(3000), samplesAt({1, 1.1}), rate, 10),
    };
    std::ostringstream out;
    printStatsSummary(songs, out);
    for (const char* fragment :
         {"songs: 3", "tiles/s min 0.20 median 0.50 max 1.00", "shortest step 0.100 s",
          "3 break the rules (1 with a step under 0.2 s, 3 whose last third is no denser than the first)",
          "free songs 0.50 tiles/s on average", "the dearest (20 diamonds) 1.00"}) {
        EXPECT_NE(out.str().find(fragment), std::string::npos) << fragment << " in " << out.str();
    }
}

TEST(ContentStatsTest, PricesOrderFreeThenPointsThenDiamonds) {
    using catalog::Price;
    // The kind of price outranks the amount: 5000 points still come before 10 diamonds.
    const Price ascending[] = {Price::unlocked(),  Price::unlockedDiamonds(30), Price::score(1000),
                               Price::score(5000), Price::diamonds(10),         Price::diamonds(20)};
    for (std::size_t i = 0; i + 1 < std::size(ascending); ++i) {
        EXPECT_FALSE(cheaper(ascending[i + 1], ascending[i])) << priceText(ascending[i + 1]);
        // Both prices of the first pair are free, so no strict order is asked between them.
        if (i != 0) {
            EXPECT_TRUE(cheaper(ascending[i], ascending[i + 1])) << priceText(ascending[i]);
        }
    }
    EXPECT_EQ(priceText(Price::unlockedScore(2000)), "free");
    EXPECT_EQ(priceText(Price::score(2500)), "2500 points");
    EXPECT_EQ(priceText(Price::diamonds(15)), "15 diamonds");
}

}  // namespace
}  // namespace keyfall::tools
