/*
 * Drives a scripted play field and checks what pausing does to a run. A pause key moves the
 * overlay from Closed to Paused, a lane key, number key, Space or click starts the count, and
 * after the count a touch on a tile sets the song going again. Escape on a paused or counting run
 * gives it up, and the result screen is then compared with the field's own figures and with the
 * booked totals. The last test puts the controls sheet over a run and checks that the sheet's keys
 * leave the pause as it is. The game-over flag is a static of RectangleParent, so the tests read
 * it without going through a world.
 */
#include "app/scenes/play_field/pause_overlay.h"

#include <gtest/gtest.h>

#include <string>

#include "app/scenes/controls_sheet.h"
#include "catalog/database_helper.h"
#include "catalog/game_stats.h"
#include "end_of_run/game_over_controller.h"
#include "gameplay/field/rectangle_parent.h"
#include "platform/audio/mixer/audio_source.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/ui/widgets/text.h"
#include "tests/gameplay/play_field/play_field_world.h"

namespace keyfall::testing {
namespace {

using app::PauseOverlay;
using gameplay::RectangleParent;
using State = PauseOverlay::State;

// Throws instead of returning null, so callers can hold a plain reference; a scene without the
// component fails the test at this point with a clear message.
PauseOverlay& overlayOf(PlayFieldWorld& world) {
    auto* overlay = world.engine().scene().findComponent<PauseOverlay>();
    if (overlay == nullptr) throw std::logic_error("the play field has no pause overlay");
    return *overlay;
}

// The result screen once it has shown its first frame, or null.
end_of_run::GameOverController* resultScreen(PlayFieldWorld& world) {
    // Runs no frame when the results are not up, so a caller that gets null finds the world as it
    // left it. Callers must check for null before reading the screen's texts.
    if (!world.resultsShown()) return nullptr;
    world.frames(1);
    return world.offer().obj->getComponent<end_of_run::GameOverController>();
}

// A run a second in, with its first tile hit.
void startPlaying(PlayFieldWorld& world) {
    world.open();
    world.pressStart();
    world.playUntil([&] { return world.field().score >= 1; }, 4);
}

// How the player goes on from the card.
enum class GoOn { LaneKey, NumberKey, Space, Click };

class PauseGoOn : public ::testing::TestWithParam<GoOn> {};

TEST_P(PauseGoOn, ShowsTheCardThenCountsDownBeforeATouchResumesTheSong) {
    PlayFieldWorld world(spacedSong());
    startPlaying(world);
    PauseOverlay& overlay = overlayOf(world);
    gameplay::RectangleControl& field = world.field();
    ASSERT_FALSE(overlay.card->activeInHierarchy());

    world.tapKey(engine::Key::P);
    EXPECT_EQ(overlay.state(), State::Paused);
    EXPECT_TRUE(overlay.card->activeInHierarchy());
    EXPECT_NE(overlay.keysText->text.find("D F J K"), std::string::npos) << overlay.keysText->text;
    // Taken after the pause has set in and later compared for exact equality, so even a tiny drift
    // of the field during the pause or the count fails the test.
    const float frozenAt = field.transform().position().y;
    EXPECT_FALSE(songPlaying(world));
    world.seconds(1);
    EXPECT_FALSE(songPlaying(world));
    EXPECT_EQ(field.transform().position().y, frozenAt);

    switch (GetParam()) {
        case GoOn::LaneKey: world.tapKey(engine::Key::J); break;
        case GoOn::NumberKey: world.tapKey(engine::Key::Num2); break;
        case GoOn::Space: world.tapKey(engine::Key::Space); break;
        case GoOn::Click:
            world.click(*overlay.card);
            // The click gets two more frames before the state is read, while the key taps are
            // checked straight away.
            world.frames(2);
            break;
    }
    EXPECT_EQ(overlay.state(), State::CountingDown);
    EXPECT_FALSE(overlay.card->activeInHierarchy());
    EXPECT_TRUE(overlay.countdown->activeInHierarchy());
    EXPECT_EQ(overlay.countText->text, "3");
    // The clock is read just after the count has been seen running, so the measured times can come
    // out slightly short. After a click up to two frames may have passed already: 0.5 s can read
    // as 0.467 s, which is still inside the tolerance of 2.5 frames, about 0.042 s.
    const double countFrom = world.engine().time().preciseTime();
    // Returns the time since countFrom, not since the previous number, so the expected values add
    // up: 0.5 for "2", 1.0 for "1" and 1.5 for the end of the count.
    const auto countShows = [&](const char* count) {
        world.runUntil([&] { return overlay.countText->text == count; }, 1);
        return world.engine().time().preciseTime() - countFrom;
    };
    constexpr double frame = 1.0 / 60;
    EXPECT_NEAR(countShows("2"), 0.5, 2.5 * frame);
    // A tap on a tile while "2" shows, and another below while "1" shows. Neither may start the
    // song or change the pace; a tap that restarted or shortened the count would upset the times
    // checked after it.
    world.tapLowestTile();
    EXPECT_NEAR(countShows("1"), 1.0, 2.5 * frame);
    world.tapLowestTile();
    world.frames(2);
    EXPECT_FALSE(songPlaying(world)) << "no touch counts during the count";
    EXPECT_EQ(field.transform().position().y, frozenAt);
    // No further number follows "1", so the last step is recognised by the state instead of the
    // text.
    world.runUntil([&] { return overlay.state() == State::AwaitingTouch; }, 1);
    EXPECT_NEAR(world.engine().time().preciseTime() - countFrom, 1.5, 2.5 * frame);
    world.seconds(1);
    EXPECT_FALSE(songPlaying(world)) << "after the count the field waits for its touch";
    world.tapLowestTile();
    world.frames(2);
    EXPECT_TRUE(songPlaying(world));
    // The field moves towards smaller y as the song plays, so a lower position shows that the
    // tiles move again along with the sound.
    EXPECT_LT(field.transform().position().y, frozenAt);
    EXPECT_EQ(overlay.state(), State::Closed);
    EXPECT_FALSE(overlay.countdown->activeInHierarchy());
    // The taps made during the count must not have been judged as wrong taps either.
    EXPECT_FALSE(RectangleParent::isGameOver);
}

INSTANTIATE_TEST_SUITE_P(ByKeyOrClick, PauseGoOn,
                         ::testing::Values(GoOn::LaneKey, GoOn::NumberKey, GoOn::Space, GoOn::Click));

// P on the keyboard, and a gamepad's Start.
class PauseKey : public ::testing::TestWithParam<engine::Key> {};

// Before the start neither the pause key nor Escape may open the card. Once the run is on, the key
// is no toggle: a second tap leaves the overlay in Paused, unlike the lane keys, which start the
// count.
TEST_P(PauseKey, NothingToPauseBeforeTheRunAndTheKeyAgainDoesNotGoOn) {
    PlayFieldWorld world(spacedSong());
    world.open();
    PauseOverlay& overlay = overlayOf(world);
    world.tapKey(GetParam());
    world.tapKey(engine::Key::Escape);
    EXPECT_EQ(overlay.state(), State::Closed);
    EXPECT_FALSE(world.field().isPause);

    world.pressStart();
    world.playUntil([&] { return world.field().score >= 1; }, 4);
    world.tapKey(GetParam());
    world.tapKey(GetParam());
    EXPECT_EQ(overlay.state(), State::Paused);
    EXPECT_FALSE(songPlaying(world));
}

INSTANTIATE_TEST_SUITE_P(Keys, PauseKey, ::testing::Values(engine::Key::P, engine::Key::PadStart),
                         [](const ::testing::TestParamInfo<engine::Key>& info) {
                             // gtest needs a unique name for each parameter. Any key other than P
                             // is named GamepadStart here, so a third key in the list needs a
                             // branch of its own.
                             return info.param == engine::Key::P ? "P" : "GamepadStart";
                         });

TEST(Pause, AnAppPauseDuringTheCountStopsItAtTheCardAndTheAppComingBackResumesNothing) {
    PlayFieldWorld world(spacedSong());
    startPlaying(world);
    PauseOverlay& overlay = overlayOf(world);
    world.tapKey(engine::Key::P);
    world.tapKey(engine::Key::K);
    ASSERT_EQ(overlay.state(), State::CountingDown);
    // Stops inside the second step of the count: 0.6 s is past the change to "2" at 0.5 s and
    // leaves about 0.9 s of the 1.5 s.
    world.seconds(0.6);
    world.runner().pauseApp();
    world.frames(1);
    world.runner().resumeApp();
    world.frames(1);
    EXPECT_EQ(overlay.state(), State::Paused);
    EXPECT_TRUE(overlay.card->activeInHierarchy());
    // Longer than the 0.9 s that were left, so a count still running behind the card would have
    // ended by now and the tap below would start the song.
    world.seconds(2);
    world.tapLowestTile();
    world.frames(2);
    EXPECT_FALSE(songPlaying(world));
    EXPECT_EQ(overlay.state(), State::Paused) << "the stopped count does not finish later";
}

// The app going away keeps its own rule: frozen, and the next touch resumes, without the card.
TEST(Pause, AnAppPauseAloneLeavesTheCardClosed) {
    PlayFieldWorld world(spacedSong());
    startPlaying(world);
    world.runner().pauseApp();
    world.frames(1);
    world.runner().resumeApp();
    world.frames(1);
    // The overlay was closed when the app went away, so it stays closed. In the test above a count
    // was running, and there the card comes back.
    EXPECT_EQ(overlayOf(world).state(), State::Closed);
    world.tapLowestTile();
    world.frames(2);
    EXPECT_TRUE(songPlaying(world));
}

// How the player gives up: Escape twice, or the card's Home button, even in the middle of the count.
enum class GiveUp { EscapeTwice, HomeButton, EscapeDuringCount };

class GivingUp : public ::testing::TestWithParam<GiveUp> {};

// What Escape does depends on the overlay: from Closed it pauses, from Paused or CountingDown it
// ends the run. The three ways therefore share their first Escape and must all lead to the same
// bookings.
TEST_P(GivingUp, EndsTheRunAsALossBookedWithoutAnOfferAndTheResultSaysSo) {
    PlayFieldWorld world(spacedSong());
    startPlaying(world);
    // Enough for an offer, which a run lost in play would get.
    catalog::GameStats::setTotalDiamonds(10);
    world.playUntil([&] { return world.field().score >= 3; }, 4);
    // Read before the pause, so the checks below also show that neither pausing nor giving up
    // changes the score.
    const int score = world.field().score;
    // Both totals are compared with their values from before the end, so what is checked is this
    // run's own share.
    const std::int64_t pointsBefore = catalog::GameStats::getTotalScore();
    const std::int64_t diamondsBefore = catalog::GameStats::getTotalDiamonds();

    world.tapKey(engine::Key::Escape);
    PauseOverlay& overlay = overlayOf(world);
    ASSERT_EQ(overlay.state(), State::Paused);
    EXPECT_FALSE(songPlaying(world));
    EXPECT_FALSE(RectangleParent::isGameOver) << "the first Escape only pauses";
    switch (GetParam()) {
        case GiveUp::EscapeTwice: world.tapKey(engine::Key::Escape); break;
        case GiveUp::HomeButton:
            world.click(*overlay.card->find("Card/HomeButton"));
            world.frames(2);
            break;
        case GiveUp::EscapeDuringCount:
            world.tapKey(engine::Key::J);
            world.seconds(0.6);
            // One Escape is enough here: it ends the run from within the count and does not go
            // back to the card first.
            world.tapKey(engine::Key::Escape);
            break;
    }
    EXPECT_TRUE(RectangleParent::isGameOver);
    EXPECT_EQ(overlay.state(), State::Closed);
    EXPECT_FALSE(overlay.card->activeInHierarchy());

    // Waits for either outcome, so an offer that opens by mistake ends the wait and is reported by
    // the next check.
    world.runUntil([&] { return world.offerOpen() || world.resultsShown(); }, 3);
    EXPECT_FALSE(world.offerOpen()) << "a given-up run gets no continue offer";
    end_of_run::GameOverController* screen = resultScreen(world);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->runEnd->text, "Given up");
    EXPECT_EQ(screen->currentScoreText->text, std::to_string(score));
    // The score must be booked exactly once; a second booking would show as twice the score.
    EXPECT_EQ(catalog::GameStats::getTotalScore() - pointsBefore, score);
    EXPECT_EQ(catalog::GameStats::getTotalDiamonds(), diamondsBefore);
    EXPECT_EQ(catalog::DatabaseHelper::getInstance().getSongAt(world.record()->songId)->bestScore, score);
    EXPECT_EQ(world.sounds().count("gameover"), 0) << "no loss sound for a run the player left";

    // The replay is a fresh run that can be lost in play and offered a continue again.
    world.tapKey(engine::Key::Return);
    EXPECT_FALSE(world.resultsShown());
    world.pressStart();
    // Nothing taps the tiles in this run, so it is lost in play, and the diamonds added above are
    // still there for the offer.
    world.runUntil([&] { return world.offerOpen(); }, 6);
}

INSTANTIATE_TEST_SUITE_P(ThreeWays, GivingUp,
                         ::testing::Values(GiveUp::EscapeTwice, GiveUp::HomeButton, GiveUp::EscapeDuringCount));

// How a run ended, as the result screen says it, after the laps it played through.
struct EndCase {
    // Also becomes the gtest name of the case, so it must be unique within the table and hold only
    // letters, digits and underscores.
    const char* name;
    gameplay::RunEnd end;
    // Selects the wording: 0 names just the end, 1 puts "Song finished, then" before it, and
    // higher counts state the number, as in "Song finished 3 times".
    int laps;
    const char* text;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of EndCase.
// Without it a failure would print the struct's raw bytes.
void PrintTo(const EndCase& c, std::ostream* out) { *out << c.name; }

class RunEndText : public ::testing::TestWithParam<EndCase> {};

TEST_P(RunEndText, NamesTheLossAndTheSongsEnds) {
    EXPECT_EQ(end_of_run::runEndText(GetParam().end, GetParam().laps), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RunEndText,
    ::testing::Values(EndCase{"Missed", gameplay::RunEnd::MissedTile, 0, "Ended by a missed tile"},
                      EndCase{"WrongTap", gameplay::RunEnd::WrongTap, 0, "Ended by a wrong tap"},
                      EndCase{"GivenUp", gameplay::RunEnd::GaveUp, 0, "Given up"},
                      EndCase{"MissedAfterALap", gameplay::RunEnd::MissedTile, 1, "Song finished, then a missed tile"},
                      EndCase{"WrongTapAfterThreeLaps", gameplay::RunEnd::WrongTap, 3,
                              "Song finished 3 times, then a wrong tap"},
                      EndCase{"GivenUpAfterALap", gameplay::RunEnd::GaveUp, 1, "Song finished, then given up"}),
    [](const auto& info) { return std::string(info.param.name); });

// A run played to its end in each way, and what its result screen shows of it.
struct PlayedEnd {
    const char* name;
    bool lapFirst;  // the song is played through once before the loss
    gameplay::RunEnd end;
    const char* text;
};

void PrintTo(const PlayedEnd& c, std::ostream* out) { *out << c.name; }

class ResultOfARun : public ::testing::TestWithParam<PlayedEnd> {};

TEST_P(ResultOfARun, ShowsHowItEndedAndItsHits) {
    const PlayedEnd& c = GetParam();
    WorldSetup setup;
    // Twelve tiles, half a second apart from 1.5 s on: the fourth comes at 3.0 s and the last at
    // 7.0 s, within the limits of 6 and 12 used below.
    setup.notes = evenNotes(12, 1.5, 0.5);
    setup.mobileAdsFill = 0;
    setup.secondNetworkFill = 0;
    PlayFieldWorld world(setup);
    world.open();
    // The call adds to the total, so passing the negated total brings it to zero. With no diamonds
    // and no ad to fill, the run has nothing to continue with and can go on to its result screen.
    catalog::GameStats::setTotalDiamonds(-catalog::GameStats::getTotalDiamonds());
    world.autoplay();
    if (c.lapFirst) {
        world.runUntil([&] { return world.field().lapsCompleted() == 1; }, 12);
    } else {
        world.runUntil([&] { return world.field().score >= 4; }, 6);
    }
    // From here on nobody hits the tiles, which is what brings about the missed tile.
    world.stopAutoplay();
    switch (c.end) {
        // Needs no input: the next tile simply goes by unhit.
        case gameplay::RunEnd::MissedTile: break;
        case gameplay::RunEnd::WrongTap: world.tapBesideLowestTile(); break;
        case gameplay::RunEnd::GaveUp:
            world.tapKey(engine::Key::Escape);
            world.tapKey(engine::Key::Escape);
            break;
    }
    world.runUntil([&] { return world.resultsShown(); }, 6);
    end_of_run::GameOverController* screen = resultScreen(world);
    ASSERT_NE(screen, nullptr);
    const gameplay::RectangleControl& field = world.field();
    // Confirms that the run ended in the intended way before its wording is judged; a stray miss
    // would otherwise look like a wrong text.
    EXPECT_EQ(field.runEnd(), c.end);
    EXPECT_EQ(screen->runEnd->text, c.text);
    // The expected line is built from the field's counters after the end, so it holds for however
    // many tiles autoplay hit. The four spaces between the figures are part of the text.
    EXPECT_EQ(screen->runFigures->text, "Hits " + std::to_string(field.score) + "    Perfect " +
                                            std::to_string(field.perfectHitsInRun()) + "    Best streak " +
                                            std::to_string(field.longestPerfectStreak()));
    EXPECT_EQ(screen->earnedScore->text, "+" + std::to_string(field.score));
}

INSTANTIATE_TEST_SUITE_P(
    EachEnd, ResultOfARun,
    ::testing::Values(PlayedEnd{"MissedTile", false, gameplay::RunEnd::MissedTile, "Ended by a missed tile"},
                      PlayedEnd{"WrongTap", false, gameplay::RunEnd::WrongTap, "Ended by a wrong tap"},
                      PlayedEnd{"GivenUp", false, gameplay::RunEnd::GaveUp, "Given up"},
                      PlayedEnd{"MissedAfterTheSong", true, gameplay::RunEnd::MissedTile,
                                "Song finished, then a missed tile"}),
    [](const auto& info) { return std::string(info.param.name); });

app::ControlsSheet& sheetOf(PlayFieldWorld& world) {
    auto* sheet = world.engine().scene().findComponent<app::ControlsSheet>();
    if (sheet == nullptr) throw std::logic_error("the scene has no controls sheet");
    return *sheet;
}

// Joins the texts under the sheet, one to a line, so the test can look for a label without knowing
// which widget holds it or in what order they come.
std::string shownText(const engine::Object& sheet) {
    std::string all;
    for (const ui::Text* line : sheet.findAllInChildren<ui::Text>()) all += line->text + "\n";
    return all;
}

TEST(ControlsSheet, F1ShowsTheBoundKeysAndPausesARunThatEscapeThenDoesNotGiveUp) {
    PlayFieldWorld world(spacedSong());
    // Lanes count from 0, so these calls rebind the first and third lanes, D and J in the usual D
    // F J K.
    ASSERT_TRUE(catalog::GameStats::bindLaneKey(0, 'a'));
    ASSERT_TRUE(catalog::GameStats::bindLaneKey(2, '3'));
    startPlaying(world);
    app::ControlsSheet& sheet = sheetOf(world);

    world.tapKey(engine::Key::F1);
    ASSERT_TRUE(sheet.isOpen());
    const std::string shown = shownText(*sheet.sheet);
    // The third lane is now played with 3, which the first group already lists, so the number
    // group shows a dash in its place.
    EXPECT_EQ(sheet.laneKeys->text, "A F 3 K, or 1 2 - 4");
    for (const char* control : {"Pause", "P or Escape", "Full screen", "F11", "Give up", "Continue after a loss"}) {
        EXPECT_NE(shown.find(control), std::string::npos) << control << " in\n" << shown;
    }
    EXPECT_EQ(overlayOf(world).state(), State::Paused) << "the run does not go on under the sheet";
    EXPECT_FALSE(songPlaying(world));

    // The run is paused under the sheet, and an Escape that reached the overlay as well would give
    // it up.
    world.tapKey(engine::Key::Escape);
    EXPECT_FALSE(sheet.isOpen());
    EXPECT_FALSE(RectangleParent::isGameOver) << "the Escape that closes the sheet is its own";
    EXPECT_EQ(overlayOf(world).state(), State::Paused);
    world.tapKey(engine::Key::F1);
    // The second F1 closes the sheet again. Closing it by either key leaves the run paused, so the
    // player still has to go on from the card.
    world.tapKey(engine::Key::F1);
    EXPECT_FALSE(sheet.isOpen());
    EXPECT_EQ(overlayOf(world).state(), State::Paused);
}

}  // namespace
}  // namespace keyfall::testing
