/*
 * Pins down how note times become tiles on the field and how the song reports its state. The tests
 * open a PlayFieldWorld on chosen note times, then read the tiles, the pending note index and the
 * audio source directly. Opening lays out the tiles while the song stands still and pressStart
 * sets it moving, so the layout tests do without that call, while recycling and the end of the
 * song depend on it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "gameplay/field/rectangle_parent.h"
#include "platform/audio/mixer/audio_source.h"
#include "platform/engine/objects/object.h"
#include "tests/gameplay/play_field/play_field_world.h"

namespace keyfall::testing {
namespace {

// The viewport height of a tile's bottom above the hit line.
float heightAboveHitLine(PlayFieldWorld& world, const gameplay::MyRectObj& tile) {
    // World y is zero at mid-screen, so dividing by the visible height and adding 0.5 gives a
    // height from 0 to 1. With height 10 and the hit line at 0.51, y = 5.1 gives 0.51 + 0.5 - 0.51
    // = 0.5.
    return tile.obj->transform().position().y / world.field().worldHeight + 0.5f - world.field().defaultRecY;
}

TEST(TimingEngine, EveryFreeTileTakesTheNextNoteAndEachRecycledTileOneMore) {
    PlayFieldWorld world({evenNotes(200, 1, 0.1)});
    world.open();
    EXPECT_EQ(world.song().pendingEvent(), 13);
    EXPECT_EQ(world.field().trackNotes.size(), 13u);

    world.pressStart();
    // The first recycled tile takes note 13, counted from zero, and moves the index to 14. The
    // tile count stays at 13 because the tile is reused, not added.
    world.runUntil([&] { return world.song().pendingEvent() > 13; }, 5);
    EXPECT_EQ(world.song().pendingEvent(), 14);
    EXPECT_EQ(world.field().trackNotes.size(), 13u);
    EXPECT_EQ(world.field().noteObjectCount, 0);
}

TEST(TimingEngine, ANoteStartsAsManyScreenHeightsAboveTheHitLineAsItIsSecondsAhead) {
    PlayFieldWorld world({{0.5, 2.0, 3.25}});
    world.open();
    const std::vector<gameplay::MyRectObj>& tiles = world.field().trackNotes;
    ASSERT_EQ(tiles.size(), 3u);
    EXPECT_NEAR(heightAboveHitLine(world, tiles[0]), 0.5f, 1e-4f);
    EXPECT_NEAR(heightAboveHitLine(world, tiles[1]), 2.0f, 1e-4f);
    EXPECT_NEAR(heightAboveHitLine(world, tiles[2]), 3.25f, 1e-4f);
}

TEST(TimingEngine, ALeadInRaisesEveryNoteByItsLength) {
    PlayFieldWorld world({{0.5, 2.0}});
    world.song().leadInTime = 1.5f;
    world.open();
    // 1.5 s at 44100 samples a second is 66150, negative because the song's start is still that
    // far ahead. The first note then stands at 0.5 + 1.5 = 2 screen heights.
    EXPECT_EQ(world.song().DelayedSampleTime(), -static_cast<int>(1.5 * 44100));
    EXPECT_NEAR(heightAboveHitLine(world, world.field().trackNotes[0]), 2.0f, 1e-4f);
}

TEST(TimingEngine, TheFirstTwoNotesAndTheLastHaveNoNeighbours) {
    struct Case {
        int notes;
        bool lastSpawnHasNeighbours;
    };
    // With 2 or 3 notes the last tile laid out is the song's last note. With 14 notes the thirteen
    // tiles stop one short, so the last one laid out has a note on either side.
    for (const Case c : {Case{2, false}, Case{3, false}, Case{14, true}}) {
        SCOPED_TRACE(c.notes);
        PlayFieldWorld world({evenNotes(c.notes, 1, 0.5)});
        world.open();
        const gameplay::RectangleControl& field = world.field();
        const float missing = field.defaultRecY + gameplay::MusicGameController::noNeighbour;
        EXPECT_EQ(field.futurePosY == missing, !c.lastSpawnHasNeighbours);
        EXPECT_EQ(field.previousPosY1 == missing, !c.lastSpawnHasNeighbours);
    }
}

TEST(TimingEngine, TheSongHasEndedOnlyWhenItStandsStillAtItsStart) {
    // The notes come after the clip's end, so no tile is missed while the clip plays.
    PlayFieldWorld world({{5, 6}, 1.5});
    world.open();
    gameplay::MusicGameController& song = world.song();
    // Before the start the clip is also still and at zero, which isEnd cannot tell from having
    // finished.
    EXPECT_TRUE(song.isEnd());
    world.pressStart();
    world.seconds(0.6);
    EXPECT_FALSE(song.isEnd());
    // A pause keeps the position, so the song is not ended; stop goes back to the start and makes
    // it so.
    song.forcePause();
    world.frames(2);
    EXPECT_FALSE(song.isEnd());
    song.stop();
    EXPECT_TRUE(song.isEnd());
    song.play();
    world.runUntil([&] { return song.isEnd(); }, 3);
    EXPECT_FALSE(song.audioCom->isPlaying());
}

TEST(TimingEngine, ALateSongIsSilencedOnlyFromFullVolumeAndResumeGivesItBack) {
    PlayFieldWorld world({{0.5, 1.0, 6}});
    world.open();
    gameplay::MusicGameController& song = world.song();
    audio::AudioSource& audio = *song.audioCom;
    world.pressStart();
    world.seconds(0.4);

    // Half volume must come through untouched; silencing applies at exactly 1.
    audio.setVolume(0.5f);
    song.setMinVolumeIfNeeded();
    EXPECT_EQ(audio.volume(), 0.5f);
    audio.setVolume(1);
    song.setMinVolumeIfNeeded();
    EXPECT_EQ(audio.volume(), 0);
    song.forcePause();
    song.resume();
    EXPECT_TRUE(audio.isPlaying());
    EXPECT_EQ(audio.volume(), 1);
}

TEST(TimingEngine, SpeedUpsCompoundAndFromTheSecondOnTheSongIsNeverSilenced) {
    PlayFieldWorld world({{0.5, 1.0}});
    world.open();
    gameplay::MusicGameController& song = world.song();
    EXPECT_TRUE(song.canStopMusic());
    song.reset(1.15f);
    EXPECT_TRUE(song.canStopMusic());
    EXPECT_FLOAT_EQ(song.audioCom->pitch(), 1.15f);
    // The second speed-up multiplies the current pitch: 1.15 * 1.15 = 1.3225.
    song.reset(1.15f);
    EXPECT_FALSE(song.canStopMusic());
    EXPECT_FLOAT_EQ(song.audioCom->pitch(), 1.3225f);
    song.resetToOrginalSpeed();
    EXPECT_EQ(song.audioCom->pitch(), 1);
}

TEST(TimingEngine, StarsComeFromTheScoreOverTheNotesBeyondTen) {
    struct Case {
        int notes;
        int score;
        int stars;
    };
    // A star costs a third of the notes beyond ten. For 100 notes that is 90 / 3 = 30 points, so
    // 29 gives none and 100 gives three; for 40 notes it is 10 points, and four stars are
    // possible. Ten notes or fewer give none.
    const Case cases[] = {{40, 10, 1},  {40, 30, 3},   {40, 40, 4}, {100, 29, 0},
                          {100, 30, 1}, {100, 100, 3}, {10, 10, 0}, {5, 5, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.notes) + " notes, " + std::to_string(c.score) + " points");
        PlayFieldWorld world({evenNotes(c.notes, 1, 0.1)});
        world.open();
        EXPECT_EQ(world.song().getStarsReach(c.score), c.stars);
    }
}

}  // namespace
}  // namespace keyfall::testing
