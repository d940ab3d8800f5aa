#include <gtest/gtest.h>

#include <cmath>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "catalog/database_helper.h"
#include "catalog/game_stats.h"
#include "end_of_run/game_over_controller.h"
#include "gameplay/field/rectangle_parent.h"
#include "platform/audio/mixer/audio_source.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/drawing/sprite_renderer.h"
#include "platform/engine/objects/object.h"
#include "tests/gameplay/play_field/play_field_world.h"

namespace keyfall::testing {
namespace {

using gameplay::RectangleParent;
using AutoplayChoices = app::AutoplayPlayer::Choices;

std::vector<int> iconsSince(const std::vector<Triggered>& seen, double from) {
    std::vector<int> icons;
    for (const Triggered& t : seen) {
        if (t.clip == "Pressed" && t.at >= from) icons.push_back(t.icon);
    }
    return icons;
}

int levelSounds(const RecordedSounds& sounds) {
    return sounds.count("PassPageOne") + sounds.count("PassPageTwo") + sounds.count("PassPageThree");
}

// A short song, eight tiles, that ends two seconds after its last note.
WorldSetup shortSong() { return {evenNotes(8, 1.0, 0.25), 0, 0, 0}; }

TEST(Laps, TheFirstCompletedLapKeepsTheScoreGivesThreeStarsShowsTheBannerAndSpeedsFieldAndSongUp) {
    PlayFieldWorld world(shortSong());
    world.open();
    gameplay::RectangleControl& field = world.field();
    const std::vector<Triggered>& stars = world.watch([&] { return world.field().animsStar1; });
    std::vector<std::pair<double, float>> alphas;
    world.engine().addSystem(engine::FramePhase::Late, [&] {
        if (!field.endlessText->object().activeInHierarchy()) return;
        if (alphas.empty() || alphas.back().second != field.endlessText->color.a) {
            alphas.emplace_back(world.engine().time().time(), field.endlessText->color.a);
        }
    });
    world.autoplay();
    world.runUntil([&] { return field.flagShouldIncreaseCrown == 1; }, 10);
    const double lapEnd = world.engine().time().time();

    EXPECT_EQ(field.score, 8);
    EXPECT_EQ(field.numberStarsReach, 3);
    EXPECT_TRUE(field.isAlreadyAnimatedStar);
    EXPECT_FLOAT_EQ(field.speed, 11.5f);
    EXPECT_FLOAT_EQ(field.savedSpeed, 11.5f);
    EXPECT_FLOAT_EQ(world.song().audioCom->pitch(), 1.15f);
    EXPECT_TRUE(world.song().audioCom->isPlaying());
    EXPECT_EQ(field.trackNotes.size(), 8u);
    EXPECT_TRUE(field.starsHighScore->activeSelf());
    EXPECT_TRUE(field.endlessTextAnim->object().activeSelf());
    EXPECT_EQ(field.endlessTextAnim->currentClip(), "Display");

    world.seconds(0.7);
    EXPECT_EQ(iconsSince(stars, lapEnd), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(world.sounds().count("PassPageThree"), 1);

    // The banner: ten steps up a tenth of a second apart, 0.9 s at full opacity, five steps down
    // 0.05 s apart, and the text is gone 0.05 s after it reached 0.
    world.runUntil([&] { return !field.endlessText->object().activeSelf(); }, 3);
    const double hiddenAt = world.engine().time().time();
    ASSERT_EQ(alphas.size(), 15u);
    for (int step = 0; step < 10; ++step) {
        EXPECT_NEAR(alphas[step].second, 0.1f * static_cast<float>(step + 1), 1e-5f);
        EXPECT_NEAR(alphas[step].first - alphas[0].first, 0.1 * step, 0.02);
    }
    for (int step = 0; step < 5; ++step) {
        EXPECT_NEAR(alphas[10 + step].second, 0.8f - 0.2f * static_cast<float>(step), 1e-5f);
        EXPECT_NEAR(alphas[10 + step].first - alphas[9].first, 0.9 + 0.05 * step, 0.02);
    }
    EXPECT_NEAR(hiddenAt - alphas.back().first, 0.05, 0.02);
    EXPECT_FALSE(field.shouldAnimatedEndlessText);
    EXPECT_TRUE(field.endlessTextAnim->object().activeSelf());
}

// Every lap after the first adds a crown up to level 7, shown in the crown groups (never more than
// three icons) with the level's sound and handed to the song record at once; a sixth lap adds nothing.
TEST(Laps, EachFurtherLapAddsACrownUpToLevelSevenAndTheSpeedCompounds) {
    PlayFieldWorld world({evenNotes(6, 1.0, 0.25), 2.6, 0, 0});
    world.open();
    gameplay::RectangleControl& field = world.field();
    const std::vector<Triggered>& threeSlots = world.watch([&] { return world.field().animsCrown1; });
    const std::vector<Triggered>& twoSlots = world.watch([&] { return world.field().animsCrown2; });
    world.autoplay();
    world.runUntil([&] { return field.flagShouldIncreaseCrown == 1; }, 10);
    world.seconds(0.7);
    ASSERT_EQ(field.numberStarsReach, 3);

    struct Lap {
        int level;
        engine::Object* group;
        const std::vector<Triggered>* icons;
        std::vector<int> pressed;
        const char* sound;
    };
    const Lap laps[] = {
        {4, field.crownsHighScore, &threeSlots, {1}, "PassPageOne"},
        {5, field.crownsHighScoreTwo, &twoSlots, {0, 1}, "PassPageTwo"},
        {6, field.crownsHighScore, &threeSlots, {0, 1, 2}, "PassPageThree"},
        {7, field.crownsHighScore, &threeSlots, {0, 1, 2}, "PassPageOne"},
        {7, nullptr, nullptr, {}, nullptr},
    };
    int completed = 1;
    for (const Lap& lap : laps) {
        ++completed;
        SCOPED_TRACE(completed);
        const int soundsBefore = levelSounds(world.sounds());
        const int soundBefore = lap.sound != nullptr ? world.sounds().count(lap.sound) : 0;
        world.runUntil([&] { return field.flagShouldIncreaseCrown == completed; }, 10);
        const double lapEnd = world.engine().time().time();
        EXPECT_EQ(field.numberStarsReach, lap.level);
        EXPECT_EQ(world.record()->temporaryNumberStarsReach, lap.level);
        EXPECT_NEAR(field.speed, 10 * std::pow(1.15, completed), 1e-3);
        EXPECT_NEAR(world.song().audioCom->pitch(), std::pow(1.15, completed), 1e-5);
        // Checked at once: an older display's hide, four seconds after it, can take a newer one away.
        if (lap.group != nullptr) {
            EXPECT_TRUE(lap.group->activeSelf());
        }
        world.seconds(0.7);
        if (lap.group == nullptr) {
            EXPECT_EQ(levelSounds(world.sounds()), soundsBefore);
            EXPECT_TRUE(iconsSince(threeSlots, lapEnd).empty());
            EXPECT_TRUE(iconsSince(twoSlots, lapEnd).empty());
            continue;
        }
        EXPECT_EQ(iconsSince(*lap.icons, lapEnd), lap.pressed);
        EXPECT_EQ(world.sounds().count(lap.sound), soundBefore + 1);
        EXPECT_EQ(levelSounds(world.sounds()), soundsBefore + 1);
    }
}

TEST(Laps, WhenTheSongEndsBeforeTheLastTileIsRecycledTheFieldMovesOnAndOnlyThenTheNextLapBegins) {
    // The audio stops a tenth of a second after the last note, while the last tiles are still in view.
    PlayFieldWorld world({evenNotes(8, 1.0, 0.25), 2.85, 0, 0});
    world.open();
    gameplay::RectangleControl& field = world.field();
    world.autoplay();
    world.runUntil([&] { return RectangleParent::isGameStart && world.song().isEnd(); }, 10);
    ASSERT_FALSE(field.trackNotes.empty());
    EXPECT_EQ(field.flagShouldIncreaseCrown, 0);

    float lastY = field.transform().position().y;
    int framesAfterTheSong = 0;
    while (field.flagShouldIncreaseCrown == 0 && framesAfterTheSong < 120) {
        const bool emptyBefore = field.trackNotes.empty();
        world.frames(1);
        ++framesAfterTheSong;
        if (field.flagShouldIncreaseCrown == 0) {
            EXPECT_LT(field.transform().position().y, lastY) << "the field stopped before the lap was over";
            lastY = field.transform().position().y;
        } else {
            EXPECT_TRUE(emptyBefore) << "the next lap began with tiles of this one on the field";
        }
    }
    EXPECT_EQ(field.flagShouldIncreaseCrown, 1);
    EXPECT_GT(framesAfterTheSong, 5);
    EXPECT_EQ(field.score, 8);
    EXPECT_EQ(field.trackNotes.size(), 8u);
    EXPECT_FALSE(field.isEndSong);
}

// Songs whose audio ends soon after their last note, as an archive made by others may have them: the
// last tile is still falling when the song is over.
class ShortTail : public ::testing::Test {
protected:
    // Eight tiles; the audio ends 0.05 s after the last note.
    ShortTail() : world({evenNotes(8, 1.0, 0.25), 2.8, 0, 0}) {}

    void playUntilTheSongIsOver(AutoplayChoices choices) {
        world.open();
        choices.missAfter = 7;
        world.autoplay(choices);
        world.runUntil([&] { return RectangleParent::isGameStart && world.song().isEnd(); }, 10);
        ASSERT_EQ(world.field().flagShouldIncreaseCrown, 0);
        ASSERT_NE(world.lowestUnhitTile(), nullptr) << "the last tile is still falling";
    }

    PlayFieldWorld world;
};

TEST_F(ShortTail, AHitAfterTheAudioHasEndedLeavesTheSongOverAndTheNextLapFollowsTheLastTile) {
    playUntilTheSongIsOver({});
    world.tapLowestTile(3);
    world.frames(1);
    EXPECT_EQ(world.field().score, 8);
    EXPECT_FALSE(world.song().audioCom->isPlaying()) << "the hit started the song again";
    world.runUntil([&] { return world.field().flagShouldIncreaseCrown == 1; }, 1);
    EXPECT_TRUE(world.song().audioCom->isPlaying());
    EXPECT_FLOAT_EQ(world.song().audioCom->pitch(), 1.15f);
}

TEST_F(ShortTail, MissingTheLastTileAfterTheAudioHasEndedBacksUpWithoutANewLapAndTheContinueStartsIt) {
    catalog::GameStats::setTotalDiamonds(3 - catalog::GameStats::getTotalDiamonds());
    playUntilTheSongIsOver({.atOffer = app::OfferChoice::Diamonds});
    gameplay::RectangleControl& field = world.field();
    world.runUntil([&] { return world.offerOpen(); }, 3);
    EXPECT_EQ(field.flagShouldIncreaseCrown, 0) << "a lap began while the field backed up";
    EXPECT_FLOAT_EQ(field.savedSpeed, 10);

    world.runUntil([&] { return field.flagShouldIncreaseCrown == 1; }, 3);
    EXPECT_FLOAT_EQ(field.speed, 11.5f);
    EXPECT_TRUE(world.song().audioCom->isPlaying());
    const float lapStart = field.transform().position().y;
    world.frames(6);
    EXPECT_NEAR(field.transform().position().y, lapStart - 11.5f * 6 / 60, 1e-3f) << "the field moves down again";
}

// A replay from the result screen starts the run afresh in the same play scene: speed, score, level
// and laps back to their start, the start tile where it was, the footer showing the new best, and a
// new continue offer for the next loss. The endless banner is not shown again in this scene.
TEST(Replay, StartsTheRunAfreshWithTheStartTileWhereItWasAndANewOffer) {
    PlayFieldWorld world({evenNotes(8, 1.0, 0.25), 0, 0, 0});
    world.open();
    gameplay::RectangleControl& field = world.field();
    catalog::GameStats::setTotalDiamonds(3 - catalog::GameStats::getTotalDiamonds());
    const engine::Vec3 startTileAt = field.btnStart->transform().position();
    const float fieldAt = field.transform().position().y;

    // One lap, then every tile of the second is let through; the offer is refused.
    world.autoplay({.missAfter = {}, .laps = 1, .atOffer = app::OfferChoice::GiveUp});
    world.runUntil([&] { return world.offer().obj != nullptr; }, 20);
    world.frames(2);
    ASSERT_EQ(field.flagShouldIncreaseCrown, 1);
    ASSERT_EQ(field.countFailed, 1);
    EXPECT_EQ(catalog::GameStats::getCurrentPlayingSong()->bestScore, 8);
    world.stopAutoplay();
    world.seconds(3);
    ASSERT_FALSE(field.endlessText->object().activeSelf());

    // The result screen's replay button.
    auto* result = world.offer().obj->getComponent<end_of_run::GameOverController>();
    ASSERT_NE(result, nullptr);
    result->reload();
    world.frames(1);
    EXPECT_EQ(world.offer().obj, nullptr);
    EXPECT_EQ(world.engine().scene().findComponent<end_of_run::GameOverController>(), nullptr);
    EXPECT_FALSE(RectangleParent::isGameOver);
    EXPECT_FALSE(RectangleParent::isGameStart);
    EXPECT_FLOAT_EQ(field.speed, 10);
    EXPECT_FLOAT_EQ(field.savedSpeed, 10);
    EXPECT_FLOAT_EQ(world.song().audioCom->pitch(), 1);
    EXPECT_EQ(field.score, 0);
    EXPECT_EQ(field.mScoreText->text, "0");
    EXPECT_EQ(field.numberStarsReach, 0);
    EXPECT_EQ(field.flagShouldIncreaseCrown, 0);
    EXPECT_EQ(field.countFailed, 0);
    EXPECT_FALSE(field.isBtnStartPressed);
    EXPECT_TRUE(field.btnStart->object().activeSelf());
    EXPECT_EQ(field.btnStart->transform().position(), startTileAt);
    EXPECT_FLOAT_EQ(field.transform().position().y, fieldAt);
    EXPECT_EQ(field.trackNotes.size(), 8u);
    EXPECT_EQ(field.bestScore->text, "Best score: 8");
    world.seconds(0.5);
    for (engine::Animator* icon : field.footerStars) EXPECT_EQ(icon->currentClip(), "Highlight");

    // The second run: a lap to three stars again (no banner this time), then a loss and a new offer.
    world.sounds().played.clear();
    world.autoplay({.missAfter = {}, .laps = 1, .atOffer = app::OfferChoice::Wait});
    world.runUntil([&] { return field.flagShouldIncreaseCrown == 1; }, 10);
    EXPECT_EQ(field.numberStarsReach, 3);
    EXPECT_EQ(field.score, 8);
    EXPECT_FALSE(field.endlessText->object().activeSelf());
    world.runUntil([&] { return world.offer().circleObject->activeSelf(); }, 10);
    EXPECT_EQ(world.offer().obj, nullptr);
    EXPECT_EQ(field.countFailed, 1);
}

// What the mixer put out through two laps of a player who hits every tile, in 10 ms windows, and the
// window of each lap's start and each hit; the song's tone is steady from its first sample, so a quiet
// window from a lap's start to its last hit is a dropout.
struct HeardRun {
    std::vector<double> windowRms;
    std::vector<std::pair<int, std::size_t>> marks;  // (lap, window): the lap's start, then its hits
    int hits = 0;
};

HeardRun hearTwoLaps(WorldSetup setup) {
    PlayFieldWorld world(std::move(setup));
    world.open();
    HeardRun heard;
    const auto window = static_cast<std::size_t>(world.runner().options().audioRate / 100);
    double sum = 0;
    std::size_t filled = 0;
    world.runner().setAudioTap([&](std::span<const float> block) {
        for (std::size_t i = 0; i + 1 < block.size(); i += 2) {
            const double mono = (block[i] + block[i + 1]) / 2.0;
            sum += mono * mono;
            if (++filled == window) {
                heard.windowRms.push_back(std::sqrt(sum / static_cast<double>(window)));
                sum = 0;
                filled = 0;
            }
        }
    });
    gameplay::RectangleControl& field = world.field();
    AutoplayChoices choices;
    choices.laps = 2;
    world.autoplay(choices);
    int score = field.score;
    int lap = -1;
    while (field.flagShouldIncreaseCrown < 2) {
        world.frames(1);
        const std::size_t now = heard.windowRms.size();
        const int lapNow = RectangleParent::isGameStart ? field.flagShouldIncreaseCrown : -1;
        // The song starts in the frame the lap does, in the middle of its block: from the next window on.
        if (lapNow != lap && lapNow >= 0) heard.marks.emplace_back(lapNow, now + 1);
        lap = lapNow;
        if (field.score != score) {
            heard.marks.emplace_back(lap, now);
            ++heard.hits;
        }
        score = field.score;
        if (RectangleParent::isGameOver || world.engine().time().time() > 30) break;
    }
    return heard;
}

struct LapSoundCase {
    std::string name;
    double songSeconds;  // 0: two seconds after the last note
    int audioRate;
    bool mp3;
};
void PrintTo(const LapSoundCase& c, std::ostream* out) { *out << c.name; }

class LapSound : public ::testing::TestWithParam<LapSoundCase> {};

TEST_P(LapSound, TheSongNeverDropsOutBetweenTwoHitsOfALapAcrossTheLapsEnd) {
    const LapSoundCase& c = GetParam();
    WorldSetup setup{evenNotes(16, 1.0, 0.25), c.songSeconds, 0, 0};
    setup.audioRate = c.audioRate;
    setup.mp3 = c.mp3;
    const HeardRun heard = hearTwoLaps(setup);
    ASSERT_EQ(heard.hits, 32) << "every tile of both laps is hit";
    int quiet = 0;
    for (std::size_t m = 1; m < heard.marks.size() && quiet < 4; ++m) {
        const auto [lap, to] = heard.marks[m];
        const auto [lapBefore, from] = heard.marks[m - 1];
        if (lap != lapBefore) continue;
        for (std::size_t w = from; w < to && w < heard.windowRms.size() && quiet < 4; ++w) {
            // The tone is at 0.1 of full scale (-23 dB as RMS); -60 dB is silence.
            if (heard.windowRms[w] < 1e-3) {
                ++quiet;
                ADD_FAILURE() << "lap " << lap + 1 << ": silent at " << static_cast<double>(w) / 100
                              << " s of the output";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rates, LapSound,
                         ::testing::Values(LapSoundCase{"LongTail44100", 0, 44100, false},
                                           LapSoundCase{"LongTail48000", 0, 48000, false},
                                           LapSoundCase{"ShortTailMp348000", 5.0, 48000, true}),
                         [](const ::testing::TestParamInfo<LapSoundCase>& info) { return info.param.name; });

}  // namespace
}  // namespace keyfall::testing
