#include <gtest/gtest.h>

#include <optional>

#include "catalog/database_helper.h"
#include "catalog/game_stats.h"
#include "end_of_run/game_over_controller.h"
#include "platform/engine/animator.h"
#include "platform/engine/object.h"
#include "platform/engine/ui/text.h"
#include "tests/gameplay/play_field/play_field_world.h"

namespace keyfall::testing {
namespace {

// A run's result as the field leaves it in the song record, and what the result screen must make of it.
struct Booking {
    const char* name;
    // The stored record before the run.
    int best;
    int bestLevel;
    // The run.
    int score;
    int level;
    bool custom;
    int scoreAtSpeed;
    // The screen.
    const char* bestLine;
    bool light;
    int points;
    int diamonds;
    const char* sound;  // nullptr: none
    bool crownsShown;
    std::vector<double> pressedAt;  // seconds after the screen's first frame, icons 0, 1, ... in turn
    // The stored record after it.
    bool written;
    int storedBest;
    int storedLevel;
};

void PrintTo(const Booking& b, std::ostream* out) { *out << b.name; }

const Booking bookings[] = {
    {"ScoreZero", 40, 2, 0, 0, false, 0, "Best Score: 40", false, 0, 0, nullptr, false, {}, false, 40, 2},
    {"EqualToBestNoBetterLevel", 40, 2, 40, 2, false, 0, "Best Score: 40", true, 40, 0, "TwoCrown", false, {0.5, 1.0}, false, 40, 2},
    {"EqualToBestBetterLevel", 40, 1, 40, 2, false, 0, "Best Score: 40", true, 40, 0, "TwoCrown", false, {0.5, 1.0}, true, 40, 2},
    {"NewBestThreeStars", 40, 3, 60, 3, false, 0, "New Best: 60", true, 60, 1, "ThreeCrown", false, {0.5, 1.0, 1.5}, true, 60, 3},
    {"TwoCrowns", 90, 3, 70, 5, false, 0, "Best Score: 90", true, 70, 0, "TwoCrown", true, {0.5, 1.0}, true, 90, 5},
    {"CustomSpeedTwo", 40, 0, 50, 2, true, 20, "New Best: 50", true, 30, 0, nullptr, true, {}, true, 50, 2},
    {"CustomSpeedSix", 90, 3, 80, 6, true, 30, "Best Score: 90", true, 50, 1, "ThreeCrown", true, {0.5, 1.0, 1.5}, true, 90, 6},
};

class ResultBooking : public ::testing::TestWithParam<Booking> {};

TEST_P(ResultBooking, BooksTheRunOnceAndRevealsItsLevel) {
    const Booking& b = GetParam();
    PlayFieldWorld world({{1.5, 2.0, 2.5}});
    world.open();
    catalog::DatabaseHelper& store = catalog::DatabaseHelper::getInstance();
    const catalog::SongInfoRef song = catalog::GameStats::getCurrentPlayingSong();
    song->bestScore = b.best;
    song->numberStarsReach = b.bestLevel;
    song->isPlayCustomSpeedMode = b.custom;
    song->scoreAtSpeed = b.scoreAtSpeed;
    store.updateSongInfo(*song);
    // What the field leaves at the end of the run, not stored by it.
    song->currentScore = b.score;
    song->temporaryNumberStarsReach = b.level;
    const std::int64_t pointsBefore = catalog::GameStats::getTotalScore();
    const std::int64_t diamondsBefore = catalog::GameStats::getTotalDiamonds();
    world.sounds().played.clear();

    auto result = [&]() -> end_of_run::GameOverController* {
        engine::Object* panel = world.offer().obj;
        return panel == nullptr ? nullptr : panel->getComponent<end_of_run::GameOverController>();
    };
    auto iconsOf = [&](bool crowns) -> std::vector<engine::Animator*> {
        end_of_run::GameOverController* screen = result();
        if (screen == nullptr) return {};
        return (crowns ? screen->crowns : screen->stars)->findAllInChildren<engine::Animator>();
    };
    const std::vector<Triggered>& stars = world.watch([&] { return iconsOf(false); });
    const std::vector<Triggered>& crowns = world.watch([&] { return iconsOf(true); });

    world.offer().starGameOverState();
    world.frames(1);
    const double shownAt = world.engine().time().time();
    end_of_run::GameOverController* screen = result();
    ASSERT_NE(screen, nullptr);

    EXPECT_EQ(screen->currentScoreText->text, std::to_string(b.score));
    EXPECT_EQ(screen->bestScore->text, b.bestLine);
    EXPECT_EQ(screen->lightObj->activeSelf(), b.light);
    EXPECT_EQ(catalog::GameStats::getTotalScore() - pointsBefore, b.points);
    EXPECT_EQ(catalog::GameStats::getTotalDiamonds() - diamondsBefore, b.diamonds);
    EXPECT_EQ(screen->scoreStats->text, std::to_string(catalog::GameStats::getTotalScore()));
    EXPECT_EQ(screen->diamondStats->text, std::to_string(catalog::GameStats::getTotalDiamonds()));
    EXPECT_EQ(song->temporaryNumberStarsReach, 0);

    const catalog::SongInfoRef stored = store.getSongAt(song->songId);
    EXPECT_EQ(stored->bestScore, b.storedBest);
    EXPECT_EQ(stored->numberStarsReach, b.storedLevel);
    // The run's score is a field of the record too: it reaches the store only with a write.
    EXPECT_EQ(stored->currentScore, b.written ? b.score : 0);

    const std::vector<std::string> expectedSounds =
        b.sound == nullptr ? std::vector<std::string>{} : std::vector<std::string>{std::string("event:/Sound/MainNotes/") + b.sound};
    EXPECT_EQ(world.sounds().played, expectedSounds);

    world.seconds(2);
    EXPECT_EQ(screen->crowns->activeSelf(), b.crownsShown);
    EXPECT_EQ(screen->stars->activeSelf(), !b.crownsShown);
    const std::vector<Triggered>& pressed = b.crownsShown ? crowns : stars;
    const char* clip = b.crownsShown ? "CrownPressed" : "Pressed";
    ASSERT_EQ(pressed.size(), b.pressedAt.size());
    for (std::size_t i = 0; i < pressed.size(); ++i) {
        EXPECT_EQ(pressed[i].icon, static_cast<int>(i));
        EXPECT_EQ(pressed[i].clip, clip);
        EXPECT_NEAR(pressed[i].at - shownAt, b.pressedAt[i], 0.04);
    }
    EXPECT_TRUE((b.crownsShown ? stars : crowns).empty());
    EXPECT_EQ(world.sounds().played, expectedSounds) << "a sound after the reveal began";
}

INSTANTIATE_TEST_SUITE_P(Cases, ResultBooking, ::testing::ValuesIn(bookings),
                         [](const ::testing::TestParamInfo<Booking>& info) { return info.param.name; });

}  // namespace
}  // namespace keyfall::testing
