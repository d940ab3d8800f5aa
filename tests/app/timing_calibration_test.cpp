// Turning taps on a steady beat into an audio offset: the median, its slips, and rounds too short.

#include "timing/timing_calibration.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "timing/timing_autotap.h"

namespace keyfall::timing {
namespace {

std::vector<double> repeated(double ms, int count, std::vector<double> more = {}) {
    std::vector<double> taps(static_cast<std::size_t>(count), ms);
    taps.insert(taps.end(), more.begin(), more.end());
    return taps;
}

struct SummaryCase {
    const char* name;
    std::vector<double> tapsMs;
    std::optional<double> medianMs;
    int missing;
    int dropped;
    double spreadMs;
};

// Taps alternately `ms` early and late of 40 ms: their spread is `ms`.
std::vector<double> alternating(double ms) {
    std::vector<double> taps;
    for (int i = 0; i < countedTaps; ++i) taps.push_back(40 + (i % 2 == 0 ? -ms : ms));
    return taps;
}

class TapSummaries : public ::testing::TestWithParam<SummaryCase> {};

TEST_P(TapSummaries, GiveTheMedianWithoutSlipsOrSayHowManyTapsAreMissing) {
    const SummaryCase& c = GetParam();
    const TapSummary got = summarizeTaps(c.tapsMs);
    ASSERT_EQ(got.medianMs.has_value(), c.medianMs.has_value());
    if (c.medianMs) {
        EXPECT_NEAR(*got.medianMs, *c.medianMs, 1e-9);
    }
    EXPECT_EQ(got.missing, c.missing);
    EXPECT_EQ(got.dropped, c.dropped);
    EXPECT_EQ(got.kept + got.dropped, c.medianMs ? static_cast<int>(c.tapsMs.size()) : 0);
    EXPECT_NEAR(got.spreadMs, c.spreadMs, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Taps, TapSummaries,
    ::testing::Values(
        SummaryCase{"NoTaps", {}, std::nullopt, 16, 0, 0},
        SummaryCase{"OneShort", repeated(30, 15), std::nullopt, 1, 0, 0},
        SummaryCase{"FarTooFew", {30, 31, 29}, std::nullopt, 13, 0, 0},
        // 16 taps from 20 to 35: an even count takes the mean of the middle two.
        SummaryCase{"EvenCount", {20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35}, 27.5, 0, 0, 4},
        // A 17th tap in a longer list: an odd count takes the middle one.
        SummaryCase{"OddCount", repeated(30, 8, {40, 40, 40, 40, 40, 40, 40, 40, 35}), 35, 0, 0, 5},
        // Two slips far out on either side are dropped; the rest decide.
        SummaryCase{"SlipsDropped", {26, 27, 28, 29, 30, 31, 32, 33, 34, 28, 30, 32, 29, 31, 200, -180}, 30, 0, 2, 2},
        // One slip cannot pull the median: it moves only to the next tap.
        SummaryCase{"SlipOnOneSide", repeated(40, 15, {-240}), 40, 0, 1, 0},
        // Median 30, deviation 2: a tap exactly three deviations out, at 36, is still kept.
        SummaryCase{"TapAtTheOutlierEdge", repeated(30, 7, {28, 28, 28, 28, 32, 32, 32, 32, 36}), 30, 0, 0, 2},
        // All alike: the deviation is 0, and what is heard as the same tap stays in.
        SummaryCase{"AllEqual", repeated(30, 16), 30, 0, 0, 0},
        SummaryCase{"AllEqualButNoise", repeated(30, 14, {30.4, 29.7}), 30, 0, 0, 0},
        SummaryCase{"AllEqualButOne", repeated(30, 15, {45}), 30, 0, 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct EvennessCase {
    const char* name;
    std::vector<double> tapsMs;
    bool tooUneven;
};

class TapEvenness : public ::testing::TestWithParam<EvennessCase> {};

TEST_P(TapEvenness, ARoundSpreadOverThirtyMsIsTooUnevenToPropose) {
    const TapSummary got = summarizeTaps(GetParam().tapsMs);
    ASSERT_TRUE(got.medianMs);
    EXPECT_EQ(got.tooUneven, GetParam().tooUneven) << "spread " << got.spreadMs;
}

INSTANTIATE_TEST_SUITE_P(Taps, TapEvenness,
                         ::testing::Values(EvennessCase{"Steady", repeated(30, 16), false},
                                           EvennessCase{"Spread20", alternating(20), false},
                                           EvennessCase{"Spread30", alternating(30), false},
                                           EvennessCase{"Spread31", alternating(31), true},
                                           // The round the player sent: taps all over the beat.
                                           EvennessCase{"Spread156", alternating(156), true},
                                           // Slips left out do not make a steady round uneven.
                                           EvennessCase{"SteadyWithSlips", repeated(40, 14, {-200, 240}), false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct BeatCase {
    double clockSeconds;
    double ms;
};

class NearestBeats : public ::testing::TestWithParam<BeatCase> {};

TEST_P(NearestBeats, AreLateWhenPositiveAndEarlyWhenNegative) {
    EXPECT_NEAR(fromNearestBeatMs(GetParam().clockSeconds), GetParam().ms, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Taps, NearestBeats,
                         ::testing::Values(BeatCase{1.0, 0}, BeatCase{1.03, 30}, BeatCase{0.98, -20},
                                           BeatCase{2.249, 249}, BeatCase{2.251, -249}, BeatCase{10.08, 80}));

TEST(TapRound, IgnoresTheWarmUpAndTapsPastAFullRound) {
    TapRound round;
    for (int i = 0; i < warmUpTaps; ++i) round.add(1 + i * beatSeconds + 0.2);  // far off: not counted
    EXPECT_EQ(round.warmUpLeft(), 0);
    EXPECT_TRUE(round.offsetsMs().empty());
    for (int i = 0; i < countedTaps + 3; ++i) round.add(5 + i * beatSeconds + 0.03);
    EXPECT_TRUE(round.complete());
    ASSERT_EQ(round.offsetsMs().size(), static_cast<std::size_t>(countedTaps));
    ASSERT_TRUE(round.summary().medianMs);
    EXPECT_NEAR(*round.summary().medianMs, 30, 1e-6);
    round.clear();
    EXPECT_EQ(round.warmUpLeft(), warmUpTaps);
    EXPECT_FALSE(round.summary().medianMs);
}

// Frames of 1/60 s: the tapper places each tap where its click fell inside the frame.
TEST(TimingAutotap, TapsOncePerClickAtTheHeardMomentWithinTheFrame) {
    constexpr double frame = 1.0 / 60;
    constexpr double clockAhead = 0.012;  // the game's clock runs this far ahead of what is really heard
    TimingAutotap tapper(20);
    std::vector<double> taps;
    for (int i = 0; i < 200; ++i) {
        const double heard = i * frame;
        if (std::optional<double> at = tapper.tapIn(heard, heard + clockAhead)) taps.push_back(*at);
    }
    ASSERT_EQ(taps.size(), 6u);  // beats 1 to 6 in 3.3 s; none at the clock's start
    for (std::size_t i = 0; i < taps.size(); ++i)
        EXPECT_NEAR(taps[i], static_cast<double>(i + 1) * beatSeconds + 0.020 + clockAhead, 1e-9);
}

TEST(TimingAutotap, StartsCountingAgainWhenTheTrackStartsOver) {
    TimingAutotap tapper(0);
    EXPECT_FALSE(tapper.tapIn(0.49, 0.49));
    EXPECT_TRUE(tapper.tapIn(0.51, 0.51));
    EXPECT_FALSE(tapper.tapIn(0.0, 0.0));  // the track ended and plays again: no tap for the jump
    EXPECT_FALSE(tapper.tapIn(0.3, 0.3));
    EXPECT_TRUE(tapper.tapIn(0.52, 0.52));
}

}  // namespace
}  // namespace keyfall::timing
