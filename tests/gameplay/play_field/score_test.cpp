#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "catalog/database_helper.h"
#include "catalog/game_stats.h"
#include "end_of_run/particle_controller.h"
#include "gameplay/field/rectangle_parent.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/drawing/sprite_renderer.h"
#include "platform/engine/objects/object.h"
#include "tests/gameplay/play_field/play_field_world.h"

namespace keyfall::testing {
namespace {

using gameplay::RectangleParent;

std::vector<int> iconsOf(const std::vector<Triggered>& seen, const std::string& clip, double from = 0) {
    std::vector<int> icons;
    for (const Triggered& t : seen) {
        if (t.clip == clip && t.at >= from) icons.push_back(t.icon);
    }
    return icons;
}

// Runs until the run has started and the lowest tile stands wholly on screen.
void startAndWaitForLowestTile(PlayFieldWorld& world) {
    world.pressStart();
    world.runUntil([&] { return RectangleParent::isGameStart; }, 2);
    world.runUntil(
        [&] {
            const gameplay::MyRectObj& lowest = world.field().rectanglesExtra.front();
            return lowest.obj->transform().position().y + lowest.rec->heightRecInWorld < world.field().worldHeight / 2;
        },
        3);
}

TEST(Score, HitsWithinHalfASecondCountEveryOneButRefreshTheLabelOnceAndTheLossShowsTheTotal) {
    // Ten tiles close together, in changing lanes, so that ten taps fit into a third of a second; an
    // eleventh comes later and is let through to lose the run.
    std::vector<double> notes = evenNotes(10, 1.0, 0.06);
    notes.push_back(3.0);
    PlayFieldWorld world({notes, 0, 0, 0});
    world.open();
    gameplay::RectangleControl& field = world.field();
    const std::vector<Triggered>& label = world.watch([&] { return std::vector{world.field().animScoreText}; });
    startAndWaitForLowestTile(world);

    for (int hit = 0; hit < 10; ++hit) {
        world.tapLowestTile(hit);
        world.frames(2);
    }
    EXPECT_EQ(field.score, 10);
    EXPECT_EQ(field.mScoreText->text, "1");
    EXPECT_EQ(iconsOf(label, "Score").size(), 1u);

    world.runUntil([] { return RectangleParent::isGameOver; }, 5);
    EXPECT_EQ(field.mScoreText->text, "10");
    EXPECT_EQ(field.score, 10);
}

// Stars come from the score in the first lap: with 100 notes at 30, 60 and 90 points, each at the first
// label refresh past its threshold, shown in their group with the level's sound.
TEST(Score, OneHundredNotesGiveTheirStarsAtThirtySixtyAndNinetyPoints) {
    PlayFieldWorld world({evenNotes(100, 1.0, 0.25)});
    world.open();
    gameplay::RectangleControl& field = world.field();
    const std::vector<Triggered>& threeSlots = world.watch([&] { return world.field().animsStar1; });
    const std::vector<Triggered>& twoSlots = world.watch([&] { return world.field().animsStar2; });
    engine::Object& yellowStar = world.effects().starSprites.front()->object();
    const engine::Vec3 yellowStarAt = yellowStar.transform().position();
    world.autoplay();

    struct Step {
        int level;
        engine::Object* group;
        const std::vector<Triggered>* icons;
        std::vector<int> pressed;
        const char* sound;
    };
    const Step steps[] = {
        {1, field.starsHighScore, &threeSlots, {1}, "PassPageOne"},
        {2, field.starsHighScoreTwo, &twoSlots, {0, 1}, "PassPageTwo"},
        {3, field.starsHighScore, &threeSlots, {0, 1, 2}, "PassPageThree"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.level);
        world.runUntil([&] { return field.numberStarsReach >= step.level; }, 30);
        const double reached = world.engine().time().time();
        ASSERT_EQ(field.numberStarsReach, step.level);
        // The label is refreshed at most every half second, four hits a second: at most two hits late.
        EXPECT_GE(field.score, 30 * step.level);
        EXPECT_LE(field.score, 30 * step.level + 2);
        EXPECT_EQ(field.mScoreText->text, std::to_string(field.score));
        EXPECT_TRUE(step.group->activeSelf());
        EXPECT_EQ(world.sounds().count(step.sound), 0);
        world.seconds(0.2 * static_cast<double>(step.pressed.size()) + 0.05);
        EXPECT_EQ(iconsOf(*step.icons, "Pressed", reached), step.pressed);
        EXPECT_EQ(world.sounds().count(step.sound), 1);
        if (step.level == 1) {
            EXPECT_EQ(yellowStar.transform().position(), yellowStarAt) << "drifting before two stars";
        }
        if (step.level == 2) {
            world.seconds(0.5);
            EXPECT_NE(yellowStar.transform().position(), yellowStarAt) << "no drifting stars at two stars";
        }
    }
    world.seconds(4.1);
    EXPECT_FALSE(field.starsHighScore->activeSelf());
    EXPECT_FALSE(field.starsHighScoreTwo->activeSelf());
}

// A track of ten notes or fewer, and a custom-speed run, earn no stars from the score; completing the
// song gives three all the same, and the next lap a crown.
TEST(Score, WithoutStarsFromTheScoreCompletingTheSongGivesThreeAndTheNextLapACrown) {
    struct Case {
        const char* name;
        int notes;
        bool custom;
    };
    for (const Case& c : {Case{"ten notes", 10, false}, Case{"custom speed", 20, true}}) {
        SCOPED_TRACE(c.name);
        PlayFieldWorld world({evenNotes(c.notes, 1.0, 0.25)});
        world.record()->isPlayCustomSpeedMode = c.custom;
        world.open();
        gameplay::RectangleControl& field = world.field();
        world.autoplay();
        world.runUntil([&] { return field.score == c.notes; }, 10);
        world.seconds(0.6);
        EXPECT_EQ(field.numberStarsReach, 0);
        EXPECT_EQ(world.sounds().count("PassPageOne") + world.sounds().count("PassPageTwo") +
                      world.sounds().count("PassPageThree"),
                  0);

        world.runUntil([&] { return field.flagShouldIncreaseCrown == 1; }, 10);
        EXPECT_EQ(field.numberStarsReach, 3);
        world.seconds(0.7);
        EXPECT_EQ(world.sounds().count("PassPageThree"), 1);
        world.runUntil([&] { return field.flagShouldIncreaseCrown == 2; }, 10);
        EXPECT_EQ(field.numberStarsReach, 4);
    }
}

TEST(Score, AShortTrackEarnsAtMostThreeStarsFromItsScoreAndCrownsOnlyForLaps) {
    for (int notes : {12, 16}) {
        SCOPED_TRACE(std::to_string(notes) + " notes");
        PlayFieldWorld world({evenNotes(notes, 1.0, 0.25)});
        world.open();
        gameplay::RectangleControl& field = world.field();
        int firstLapLevel = 0;
        world.engine().addSystem(engine::FramePhase::Late, [&] {
            if (field.flagShouldIncreaseCrown == 0) firstLapLevel = std::max(firstLapLevel, field.numberStarsReach);
        });
        world.autoplay();
        world.runUntil([&] { return field.flagShouldIncreaseCrown == 1; }, 10);
        EXPECT_EQ(firstLapLevel, 3);
        EXPECT_EQ(field.numberStarsReach, 3);
        world.runUntil([&] { return field.flagShouldIncreaseCrown == 2; }, 10);
        EXPECT_EQ(field.numberStarsReach, 4);
    }
}

TEST(Score, ARunLostInTheFirstLapAtFortyFiveOfOneHundredHandsLevelOneToTheSongRecord) {
    // No ads and no diamonds: the loss goes straight to the results.
    PlayFieldWorld world({evenNotes(100, 1.0, 0.25), 0, 0, 0});
    world.open();
    catalog::GameStats::setTotalDiamonds(-catalog::GameStats::getTotalDiamonds());
    world.autoplay({.missAfter = 45, .laps = {}});
    world.runUntil([] { return RectangleParent::isGameOver; }, 30);
    EXPECT_EQ(world.field().score, 45);
    EXPECT_EQ(world.field().numberStarsReach, 1);
    EXPECT_EQ(world.record()->temporaryNumberStarsReach, 1);

    world.runUntil([&] { return world.offer().obj != nullptr; }, 2);
    world.frames(1);
    const catalog::SongInfoRef stored = catalog::DatabaseHelper::getInstance().getSongAt(world.record()->songId);
    EXPECT_EQ(stored->numberStarsReach, 1);
    EXPECT_EQ(stored->bestScore, 45);
}

// Each hit shows one word: "Perfect" for a tile whose bottom edge is in the perfect window (world y
// -3.225 to -1.25 on this field, whose hit line is at 0.1), the other word otherwise; the streak counter
// counts perfect hits in a row from the second one on.
TEST(Feedback, AHitOutsideThePerfectWindowEndsTheStreakAndTheCounterShowsFromTheSecondPerfectInARow) {
    PlayFieldWorld world({evenNotes(12, 1.5, 0.5), 0, 0, 0});
    world.open();
    gameplay::RectangleControl& field = world.field();
    world.pressStart();
    world.runUntil([] { return RectangleParent::isGameStart; }, 2);

    struct Hit {
        bool perfect;
        int streak;
        const char* counter;
    };
    const Hit hits[] = {{true, 1, ""}, {true, 2, "x2"}, {false, 0, "x2"},
                        {true, 1, ""}, {true, 2, "x2"}, {true, 3, "x3"}};
    for (const Hit& hit : hits) {
        SCOPED_TRACE(&hit - hits);
        const gameplay::MyRectObj lowest = field.rectanglesExtra.front();
        const float tapAt = hit.perfect ? -2.2f : world.hitLine() + 0.3f;
        world.runUntil([&] { return lowest.obj->transform().position().y < tapAt; }, 3);
        world.tapLowestTile();
        world.frames(2);
        ASSERT_TRUE(lowest.rec->isHit);
        EXPECT_EQ(field.totalPerfect, hit.streak);
        const engine::Object& shown = hit.perfect ? *field.animatedTextPf : *field.animatedTextAmaze;
        const engine::Object& hidden = hit.perfect ? *field.animatedTextAmaze : *field.animatedTextPf;
        EXPECT_EQ(shown.transform().localPosition.x, 0);
        EXPECT_GE(shown.transform().localPosition.y, 2);
        // Off the screen to the left; a word's own rise may still be moving its height.
        EXPECT_EQ(hidden.transform().localPosition.x, field.textHiddenPos.x);
        EXPECT_EQ(field.textTotalPerfect->text, hit.counter);
    }
}

struct CountCase {
    std::string name;
    std::vector<float> depths;  // of each hit tile's bottom edge below the hit line, in world units
    int perfectHits;
    int longestStreak;
};
void PrintTo(const CountCase& c, std::ostream* out) { *out << c.name; }

class FeedbackCount : public ::testing::TestWithParam<CountCase> {};

// The run counts the perfect words it showed and its longest streak of them. In the first lap the perfect
// band lies 1.35 to 3.325 units below the hit line, so a tap on the hit line, as the automatic player
// taps, earns the other word.
TEST_P(FeedbackCount, TheRunCountsItsPerfectHitsAndItsLongestStreakOfThem) {
    const CountCase& c = GetParam();
    PlayFieldWorld world({evenNotes(12, 1.5, 0.5), 0, 0, 0});
    world.open();
    gameplay::RectangleControl& field = world.field();
    world.pressStart();
    world.runUntil([] { return RectangleParent::isGameStart; }, 2);
    for (float depth : c.depths) {
        SCOPED_TRACE(depth);
        const gameplay::MyRectObj lowest = field.rectanglesExtra.front();
        // A tap is judged in the next frame, after the field has moved on by a frame.
        const float frameStep = field.speed / 60;
        world.runUntil([&] { return lowest.obj->transform().position().y - frameStep <= world.hitLine() - depth; }, 3);
        world.tapLowestTile();
        world.frames(2);
        ASSERT_TRUE(lowest.rec->isHit);
    }
    EXPECT_EQ(field.perfectHitsInRun(), c.perfectHits);
    EXPECT_EQ(field.longestPerfectStreak(), c.longestStreak);
}

INSTANTIATE_TEST_SUITE_P(FirstLap, FeedbackCount,
                         ::testing::Values(CountCase{"OnTheHitLine", {0, 0, 0, 0}, 0, 0},
                                           CountCase{"InsideTheBandAtBothEnds", {1.4f, 3.1f, 1.4f, 3.1f}, 4, 4},
                                           CountCase{"JustOutsideTheBand", {1.15f, 3.4f, 1.15f, 3.4f}, 0, 0},
                                           CountCase{"StreaksBrokenByTheOtherWord", {2, 2, 0, 2, 2, 2, 0, 2}, 6, 3}),
                         [](const ::testing::TestParamInfo<CountCase>& info) { return info.param.name; });

// Before a run the footer shows the song's best level: stars lit one by one, or crowns for a level past
// three, at most three of them.
TEST(Footer, ShowsTheBestLevelOfTheSongIconByIconATenthOfASecondApart) {
    struct Case {
        int best;
        std::vector<int> normal;
        std::vector<int> lit;
        const char* litClip;
    };
    const Case cases[] = {
        {0, {}, {}, "Highlight"},
        {2, {}, {0, 1}, "Highlight"},
        {3, {}, {0, 1, 2}, "Highlight"},
        {5, {0, 1, 2}, {0, 1}, "CrownHighlight"},
        {7, {0, 1, 2}, {0, 1, 2}, "CrownHighlight"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.best);
        PlayFieldWorld world({evenNotes(8, 1.5, 0.5)});
        world.record()->numberStarsReach = c.best;
        const std::vector<Triggered>& seen = world.watch([&]() -> std::vector<engine::Animator*> {
            auto* field = world.engine().scene().findComponent<gameplay::RectangleControl>();
            return field == nullptr ? std::vector<engine::Animator*>{} : field->footerStars;
        });
        world.open();
        world.seconds(0.5);
        EXPECT_EQ(iconsOf(seen, "CrownNormal"), c.normal);
        EXPECT_EQ(iconsOf(seen, c.litClip), c.lit);
        std::vector<double> litAt;
        for (const Triggered& t : seen) {
            if (t.clip == c.litClip) litAt.push_back(t.at);
        }
        for (std::size_t i = 1; i < litAt.size(); ++i) EXPECT_NEAR(litAt[i] - litAt[i - 1], 0.1, 0.02);
        if (c.best > 3) {
            for (engine::Animator* icon : world.field().footerStars) {
                EXPECT_TRUE(icon->object().find("Crown")->activeSelf());
                EXPECT_FALSE(icon->object().find("Star")->activeSelf());
            }
        }
    }
}

}  // namespace
}  // namespace keyfall::testing
