#include "catalog/song_info.h"

#include <gtest/gtest.h>

namespace keyfall::catalog {
namespace {

struct StarCase {
    std::int32_t desireScore;
    std::int32_t bestScore;
    std::int32_t expectedStars;
};

void PrintTo(const StarCase& c, std::ostream* os) { *os << "best " << c.bestScore << " of " << c.desireScore; }

class StarsOfBestScore : public ::testing::TestWithParam<StarCase> {};

TEST_P(StarsOfBestScore, FollowTheDivisorAboveTwentyPoints) {
    SongInfo song;
    song.desireScore = GetParam().desireScore;
    song.bestScore = GetParam().bestScore;
    EXPECT_EQ(song.getNumberStarCollected(), GetParam().expectedStars);
}

// A catalog song (379) has a divisor of 119, the record default (350) one of 110, and 23 one of 1.
INSTANTIATE_TEST_SUITE_P(Boundaries, StarsOfBestScore,
                         ::testing::Values(StarCase{379, 118, 0}, StarCase{379, 119, 1}, StarCase{379, 237, 1},
                                           StarCase{379, 238, 2}, StarCase{379, 356, 2}, StarCase{379, 357, 3},
                                           StarCase{379, 5000, 3}, StarCase{350, 109, 0}, StarCase{350, 110, 1},
                                           StarCase{350, 330, 3}, StarCase{23, 19, 0}, StarCase{23, 20, 3}));

TEST(SongInfo, StarsOfAGivenScoreTruncateItAndHaveNoLowerGuard) {
    SongInfo song;
    song.desireScore = 379;
    EXPECT_EQ(song.getNumberStarCollectedBaseCurrentScore(118.9f), 0);
    EXPECT_EQ(song.getNumberStarCollectedBaseCurrentScore(119.0f), 1);
    EXPECT_EQ(song.getNumberStarCollectedBaseCurrentScore(1e6f), 3);
    song.desireScore = 23;
    EXPECT_EQ(song.getNumberStarCollectedBaseCurrentScore(2.5f), 2);
}

TEST(SongInfo, BestScoreRisesOnlyForAHigherScore) {
    SongInfo song;
    song.bestScore = 200;
    song.currentScore = 200;
    EXPECT_FALSE(song.resetBestScoreBaseCurrentScore());
    song.currentScore = 150;
    EXPECT_FALSE(song.resetBestScoreBaseCurrentScore());
    EXPECT_EQ(song.bestScore, 200);
    song.currentScore = 201;
    EXPECT_TRUE(song.resetBestScoreBaseCurrentScore());
    EXPECT_EQ(song.bestScore, 201);
}

TEST(SongInfo, StoredLevelNeverGoesDown) {
    SongInfo song;
    song.numberStarsReach = 4;
    song.temporaryNumberStarsReach = 2;
    EXPECT_FALSE(song.isHaveMoreStars());
    song.swapStars();
    EXPECT_EQ(song.numberStarsReach, 4);
    song.temporaryNumberStarsReach = 6;
    EXPECT_TRUE(song.isHaveMoreStars());
    song.swapStars();
    EXPECT_EQ(song.numberStarsReach, 6);
}

TEST(SongInfo, ConstructorsStoreTheirArgumentsOverTheDefaults) {
    SongInfo older(7, "Hope", SongInfo::TYPE_SCORE, 2000, 12, true, 379, 5, "Someone", 10.0f, 1.5f, "http://a/x",
                   "/data/7", true, 2.0f);
    EXPECT_EQ(older.pathSoundTrack, "/data/7");
    EXPECT_FLOAT_EQ(older.delayStart, 1.5f);
    EXPECT_FLOAT_EQ(older.delayEmptyEndSong, 2.0f);
    EXPECT_EQ(older.getComposer(), "");
    EXPECT_FLOAT_EQ(older.speed, -1);

    SongInfo catalogRow(1, "Jingle Bell", SongInfo::TYPE_SCORE, 0, 0, true, 379, 0, "", 10.0f, "http://a/jingle",
                        "jinglebell", "sq/JingleBell", true, "MyFirstSongTrack", "http://a/trailer.mp3");
    EXPECT_EQ(catalogRow.assetName, "jinglebell");
    EXPECT_EQ(catalogRow.pathInEditor, "sq/JingleBell");
    EXPECT_EQ(catalogRow.eventId, "MyFirstSongTrack");
    EXPECT_EQ(catalogRow.urlTrailer, "http://a/trailer.mp3");
    EXPECT_EQ(catalogRow.pathSoundTrack, "");
    EXPECT_EQ(catalogRow.getLockState(), SongInfo::STATE_UNLOCK);

    SongInfo withSpeed(3, "Summit", SongInfo::TYPE_DIAMOND, 15, "{}", 40, false, 350, 9, "", 1.5f, 33, 5);
    EXPECT_EQ(withSpeed.numberStarsReach, 5);
    EXPECT_EQ(withSpeed.scoreAtSpeed, 33);
    EXPECT_FLOAT_EQ(withSpeed.speed, 1.5f);
    EXPECT_EQ(withSpeed.getLockState(), SongInfo::STATE_LOCK);

    SongInfo plain(9, "Funny", 300);
    EXPECT_EQ(plain.desireScore, 350);
    EXPECT_EQ(plain.typeUnlock, 0);
}

}  // namespace
}  // namespace keyfall::catalog
