/*
 * Checks which tile a touch or key hits, when a tap loses the run, and what a hit leaves behind:
 * score, played marker, feedback word and finger ownership. A typical test opens a world, starts
 * the run, freezes the field at a chosen height with placeLowestAt and taps a point measured from
 * a tile's corner, so that the outcome rests on geometry and not on timing. Lane key tests send
 * keys instead of points. The game-start and game-over flags are static on RectangleParent, while
 * the score and the tile lists belong to the world's field.
 */
#include <gtest/gtest.h>

#include <span>
#include <utility>

#include "catalog/game_stats.h"
#include "gameplay/field/lane_keys.h"
#include "gameplay/field/rectangle_parent.h"
#include "platform/engine/drawing/sprite_renderer.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/objects/scene.h"
#include "tests/gameplay/play_field/play_field_world.h"

namespace keyfall::testing {
namespace {

using gameplay::MyRectObj;
using gameplay::RectangleControl;
using gameplay::RectangleParent;

// Needs at least one unhit tile on the field. Callers that look at the tile after a tap copy the
// result first, since by then another tile is the lowest.
const MyRectObj& lowestUnhit(PlayFieldWorld& world) { return *world.lowestUnhitTile(); }

// The bottom-left corner in world units, read from the transform at the time of the call, so it
// follows a tile that has moved since it was copied.
engine::Vec3 at(const MyRectObj& tile) { return tile.obj->transform().position(); }

// Stops the field and shifts it so that the lowest unhit tile's bottom stands at world height y, so
// taps land exactly where a case wants them.
void placeLowestAt(PlayFieldWorld& world, float y) {
    RectangleControl& field = world.field();
    // Without this the field would scroll on between placing the tile and judging the tap. A test
    // that needs movement again has to set the speed itself.
    field.speed = 0;
    engine::Vec3 position = field.transform().position();
    // Moves the whole field by the difference, which keeps the spacing between tiles. A tile at 1
    // that is wanted at -3 shifts everything by -4.
    position.y += y - at(lowestUnhit(world)).y;
    field.transform().setPosition(position);
}

// A point in a tile's lane and row, in lane widths and tile heights from its bottom-left corner.
engine::Vec3 pointOf(PlayFieldWorld& world, const MyRectObj& tile, float across, float up) {
    // With tiles 2.5 high, up = 1.5 is 3.75 above the bottom, half a tile over the top. Values
    // below 0 or above 1 are allowed and point outside the tile.
    const engine::Vec3 corner = at(tile);
    return {corner.x + across * world.field().defaultWidth, corner.y + up * world.field().defaultHeight, 0};
}

// The lane of a tile that is still in one (hit tiles are moved off to the left).
engine::Vec3 laneRowPoint(PlayFieldWorld& world, int lane, float y) { return {world.laneCentre(lane), y, 0}; }

// A plain function, so it can be handed to runUntil as it stands.
bool lost() { return RectangleParent::isGameOver; }

// Moves the lowest tile into each key's lane in turn and taps the key: each tap hits and scores.
void expectEachKeyHitsItsLane(PlayFieldWorld& world, std::span<const std::pair<engine::Key, int>> keys) {
    RectangleControl& field = world.field();
    // Counts from zero, so the world must not have scored before this is called.
    int score = 0;
    for (auto [key, lane] : keys) {
        SCOPED_TRACE("lane " + std::to_string(lane));
        placeLowestAt(world, -2);
        // Copied before the tap: once hit, the tile is no longer the lowest unhit one.
        const MyRectObj tile = lowestUnhit(world);
        // A tile's position is its left edge, hence half a lane less than the lane's centre.
        tile.obj->transform().setPosition({world.laneCentre(lane) - field.defaultWidth / 2, at(tile).y, at(tile).z});
        world.tapKey(key);
        EXPECT_TRUE(tile.rec->isHit);
        EXPECT_EQ(field.score, ++score);
    }
}

// Nothing means that the tap neither scores nor ends the run; a losing tap is checked apart,
// through lost().
enum class Outcome { Hit, Nothing };

struct BoxCase {
    const char* name;
    float across;  // lane widths from the tile's left edge, mirrored for the two right lanes
    float up;      // tile heights from the tile's bottom
    Outcome outcome;
};

// The box is 1 + 5/8 = 1.625 tiles high, measured from the tile's bottom, which is why 1.62 hits
// and 1.63 does not. With no tolerance below, -0.01 already misses.
TEST(HitBox, ReachesFiveEighthsOfATileAboveATileAndNothingBelowItOrBesideIt) {
    const BoxCase cases[] = {
        {"in the middle", 0.5f, 0.5f, Outcome::Hit},
        {"just above the bottom edge", 0.5f, 0.01f, Outcome::Hit},
        {"half a tile above the top", 0.5f, 1.5f, Outcome::Hit},
        {"just inside the box's top", 0.5f, 1.62f, Outcome::Hit},
        {"just past the box's top", 0.5f, 1.63f, Outcome::Nothing},
        {"just below the bottom edge", 0.5f, -0.01f, Outcome::Nothing},
        {"at the outer edge of the lane", 0.01f, 0.5f, Outcome::Hit},
        {"just inside the inner edge", 0.99f, 0.5f, Outcome::Hit},
    };
    PlayFieldWorld world({evenNotes(20, 1.2, 0.5)});
    world.open();
    RectangleControl& field = world.field();
    world.startRun();
    int score = 0;
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.name);
        placeLowestAt(world, -3);
        const MyRectObj tile = lowestUnhit(world);
        const int lane = world.laneOf(tile);
        // Lanes 2 and 3 lie right of the middle, so their offset is mirrored: 0.01 from the outer
        // edge becomes 0.99 from the left edge in lane 3.
        const bool right = lane >= 2;
        world.tap(pointOf(world, tile, right ? 1 - c.across : c.across, c.up));
        world.frames(2);
        // Even the misses must leave the run going, or the cases after them would have no run to
        // tap in.
        ASSERT_FALSE(lost());
        const bool hit = c.outcome == Outcome::Hit;
        EXPECT_EQ(tile.rec->isHit, hit);
        score += hit ? 1 : 0;
        EXPECT_EQ(field.score, score);
        if (hit) {
            // A hit tile is taken out of play by moving it 40 units to the left of its lane
            // position.
            EXPECT_NEAR(at(tile).x, world.laneCentre(lane) - field.defaultWidth / 2 - 40, 1e-4);
        }
    }
}

TEST(HitBox, TilesLevelInTwoLanesAreHitOnlyInTheirOwnLaneAndOverlappingBoxesGiveTheLowerTile) {
    // Notes 1 and 2 are laid out level, two lanes apart.
    PlayFieldWorld world({{1.2, 2.0, 2.02, 3.0, 3.5, 4.0, 4.5, 5.0, 5.5}});
    world.open();
    RectangleControl& field = world.field();
    world.startRun();
    // Playing the first note away makes the level pair the lowest two tiles.
    world.playUntil([&] { return field.score == 1; }, 3);
    placeLowestAt(world, -3);
    // The test reads the unhit tiles from this list with the lowest first, so entries 0 and 1 are
    // the level pair.
    const MyRectObj left = field.rectanglesExtra[0];
    const MyRectObj right = field.rectanglesExtra[1];
    ASSERT_EQ(at(left).y, at(right).y);
    ASSERT_NE(world.laneOf(left), world.laneOf(right));

    world.tap(pointOf(world, right, 0.5f, 0.5f));
    world.frames(2);
    EXPECT_TRUE(right.rec->isHit);
    EXPECT_FALSE(left.rec->isHit);
    // 1.2 tiles up is above the tile itself but still inside its box, which ends at 1.625.
    world.tap(pointOf(world, left, 0.5f, 1.2f));
    world.frames(2);
    EXPECT_TRUE(left.rec->isHit);
    EXPECT_EQ(field.score, 3);

    // The next tile moved into the lowest's lane, 1.2 tiles up: its box begins inside the lower's.
    placeLowestAt(world, -3);
    const MyRectObj lower = field.rectanglesExtra[0];
    const MyRectObj upper = field.rectanglesExtra[1];
    upper.obj->transform().setPosition(at(lower) + engine::Vec3{0, 1.2f * field.defaultHeight, 0});
    // 1.4 tiles above the lower tile is within its box and also 0.2 tiles into the upper one, so
    // both boxes contain the point.
    const engine::Vec3 overlap = pointOf(world, lower, 0.5f, 1.4f);
    world.tap(overlap);
    world.frames(2);
    EXPECT_TRUE(lower.rec->isHit);
    EXPECT_FALSE(upper.rec->isHit);
    // The same point again: with the lower tile gone, the upper one takes the tap.
    world.tap(overlap);
    world.frames(2);
    EXPECT_TRUE(upper.rec->isHit);
    // One from the opening note, two from the level pair and two from the overlapping pair.
    EXPECT_EQ(field.score, 5);
    EXPECT_FALSE(lost());
}

TEST(Hits, TwoFingersInOneFrameHitTwoTilesAndScoreTwo) {
    PlayFieldWorld world({evenNotes(12, 1.2, 0.5)});
    world.open();
    RectangleControl& field = world.field();
    world.startRun();
    placeLowestAt(world, -3);
    const MyRectObj first = field.rectanglesExtra[0];
    const MyRectObj second = field.rectanglesExtra[1];
    // Both taps are queued under different finger numbers before a frame runs, so the field meets
    // them together. The second tile is not the lowest, which shows that a hit does not depend on
    // that.
    world.tap(pointOf(world, first, 0.5f, 0.5f), 0);
    world.tap(pointOf(world, second, 0.5f, 0.5f), 1);
    world.frames(1);
    EXPECT_TRUE(first.rec->isHit);
    EXPECT_TRUE(second.rec->isHit);
    EXPECT_EQ(field.score, 2);
}

TEST(Hits, EachHitTakesOverThePlayedMarkerOfTheHitFourBefore) {
    // Twelve notes fit on the thirteen tiles of a field, so no hit tile is reused for a later note
    // while its place is still being compared.
    PlayFieldWorld world({evenNotes(12, 1.2, 0.4)});
    world.open();
    RectangleControl& field = world.field();
    world.startRun();
    std::vector<MyRectObj> hits;
    // Six hits against four markers: hits 4 and 5, counted from zero, have to reuse markers 0 and
    // 1.
    while (hits.size() < 6) {
        ASSERT_FALSE(lost());
        // Taken before the frame, because a hit during the frame makes another tile the lowest.
        const MyRectObj next = lowestUnhit(world);
        world.playFrame();
        if (!next.rec->isHit) continue;
        hits.push_back(next);
        // The marker stands where the tile stood when it was hit; the tile went 40 to the left.
        const engine::Transform& marker = field.transparentRecs[(hits.size() - 1) % 4]->transform();
        // Slots go round by hit number: the fifth hit has size 5, so (5 - 1) % 4 = 0, the marker
        // of the first hit.
        EXPECT_NEAR(marker.position().x, at(next).x + 40, 1e-4);
        EXPECT_EQ(marker.position().y, at(next).y);
        EXPECT_EQ(marker.localScale, (engine::Vec3{field.scaleX, field.scaleY, 0}));
        if (hits.size() > 4) {
            // At size 5 this is hits[0], the tile whose marker has just been taken over; the
            // marker must have left its height.
            const MyRectObj& earlier = hits[hits.size() - 5];
            EXPECT_NE(marker.position().y, at(earlier).y);
        }
    }
    // The other markers still stand at the last hits' places.
    for (std::size_t k = 2; k < 6; ++k) {
        // Hits 2 to 5 own slots 2, 3, 0 and 1. The heights stay equal although the field has
        // scrolled since, as marker and hit tile move together.
        EXPECT_EQ(field.transparentRecs[k % 4]->transform().position().y, at(hits[k]).y) << "hit " << k;
    }
}

struct WrongTapCase {
    int tilesOnField;
    bool ends;
};

TEST(WrongTap, AnEmptyLaneOnTheLowestRowEndsTheRunUnlessFourOrFewerTilesAreLeft) {
    // Five and four tiles stand on either side of the limit, so a limit that is off by one fails a
    // case.
    const WrongTapCase cases[] = {{8, true}, {5, true}, {4, false}, {3, false}};
    for (const WrongTapCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.tilesOnField) + " tiles on the field");
        // Every count here is below the thirteen tiles a field holds, so the number of notes is
        // also the number of tiles laid out.
        PlayFieldWorld world({evenNotes(c.tilesOnField, 1.2, 0.5)});
        world.open();
        RectangleControl& field = world.field();
        world.startRun();
        placeLowestAt(world, -2);
        ASSERT_EQ(field.trackNotes.size(), static_cast<std::size_t>(c.tilesOnField));
        const MyRectObj lowest = lowestUnhit(world);
        // Two lanes on, wrapping round, is never the tile's own lane: 3 becomes (3 + 2) % 4 = 1.
        const int lane = (world.laneOf(lowest) + 2) % 4;
        const engine::Vec3 errorBefore = field.errorRec->transform().position();
        // Half a tile above the bottom puts the tap on the lowest row and clear of the gaps, where
        // a tap would not count as wrong.
        world.tap(laneRowPoint(world, lane, at(lowest).y + 0.5f * field.defaultHeight));
        world.frames(2);

        EXPECT_FALSE(lowest.rec->isHit);
        EXPECT_EQ(lost(), c.ends);
        EXPECT_EQ(world.sounds().count("gameover"), c.ends ? 1 : 0);
        const engine::Transform& error = field.errorRec->transform();
        if (c.ends) {
            EXPECT_FALSE(RectangleParent::isGameStart);
            // The error tile is put in the tapped lane, level with the lowest tile, and not where
            // the finger touched within the row.
            EXPECT_NEAR(error.position().x, world.laneCentre(lane) - field.defaultWidth / 2, 1e-4);
            EXPECT_EQ(error.position().y, at(lowest).y);
            EXPECT_EQ(error.localScale, (engine::Vec3{field.scaleX, field.scaleY, 0}));
        } else {
            EXPECT_EQ(error.position(), errorBefore);
            // Gives a delayed game over time to show itself before the run is taken to have
            // survived.
            world.frames(10);
            EXPECT_TRUE(RectangleParent::isGameStart);
        }
    }
}

TEST(WrongTap, APlayedTilesPlaceAndTheGapsBetweenRowsAreNeverWrong) {
    // Pairs of level tiles, two lanes apart, after the first three notes.
    PlayFieldWorld world({{1.2, 1.7, 2.2, 3.0, 3.02, 4.0, 4.02, 5.0, 5.02, 6.0, 6.02, 7.0, 7.5, 8.0, 8.5, 9.0}});
    world.open();
    RectangleControl& field = world.field();
    world.startRun();
    world.playUntil([&] { return field.score == 3; }, 3);
    placeLowestAt(world, -3);

    // Below the lowest row and between it and the next, beside the lowest tile.
    const MyRectObj lowest = lowestUnhit(world);
    const int beside = (world.laneOf(lowest) + 1) % 4;
    const float row = field.defaultHeight;
    // In tile heights: 0.3 below the row, then 2 and 3 above its bottom. The next pair comes a
    // second later, one screen of 10 units or four tiles up, so both upper points fall in the gap.
    for (float y : {at(lowest).y - 0.3f * row, at(lowest).y + 2.0f * row, at(lowest).y + 3.0f * row}) {
        world.tap(laneRowPoint(world, beside, y));
        world.frames(2);
        ASSERT_FALSE(lost()) << "tap at " << y;
    }

    // A tap on each played marker in turn, where a hit tile stood level with an unhit one.
    for (int slot = 0; slot < 4; ++slot) {
        SCOPED_TRACE("marker " + std::to_string(slot));
        placeLowestAt(world, -3);
        // Chooses the marker that the next hit will use, so that each of the four is tried
        // whatever the number of hits so far.
        field.currentTransparentPos = slot;
        const MyRectObj first = field.rectanglesExtra[0];
        const MyRectObj level = field.rectanglesExtra[1];
        ASSERT_EQ(at(first).y, at(level).y);
        const engine::Vec3 place = pointOf(world, first, 0.5f, 0.5f);
        world.tap(place);
        world.frames(2);
        ASSERT_TRUE(first.rec->isHit);
        // This second tap lands where the hit tile stood, on the row of a level tile that is still
        // unhit. Without the played marker it would be a tap in an empty lane and end the run.
        world.tap(place);
        world.frames(2);
        ASSERT_FALSE(lost());
        ASSERT_GE(field.trackNotes.size(), 5u);  // enough tiles for a wrong tap to count
        EXPECT_FALSE(level.rec->isHit);
        world.tap(pointOf(world, level, 0.5f, 0.5f));
        world.frames(2);
        EXPECT_TRUE(level.rec->isHit);
    }
    // Three opening notes and two tiles for each of the four markers: 3 + 4 * 2.
    EXPECT_EQ(field.score, 11);
}

TEST(WrongTap, WhileAMissIsBeingHandledAWrongTapChangesNothingAndAHitStillCounts) {
    PlayFieldWorld world({evenNotes(12, 1.2, 0.5)});
    world.open();
    RectangleControl& field = world.field();
    world.startRun();
    // Nobody taps, so the first tile runs past. This flag goes up at the miss, while isGameOver
    // follows later; the taps below fall between the two.
    world.runUntil([&] { return field.isGameOverAlready; }, 4);
    // The local position is compared, so movement of a parent does not count as a change of the
    // error tile.
    const engine::Vec3 errorAtMiss = field.errorRec->transform().localPosition;
    ASSERT_EQ(world.sounds().count("gameover"), 1);

    const MyRectObj lowest = lowestUnhit(world);
    // With this many tiles left, such a tap would end a normal run at once and move the error
    // tile.
    world.tap(laneRowPoint(world, (world.laneOf(lowest) + 2) % 4, at(lowest).y + 0.5f * field.defaultHeight));
    world.frames(1);
    EXPECT_EQ(field.errorRec->transform().localPosition, errorAtMiss);
    EXPECT_FALSE(lost());
    world.tapLowestTile(1);
    world.frames(1);
    EXPECT_TRUE(lowest.rec->isHit);
    EXPECT_EQ(field.score, 1);

    world.runUntil(lost, 1);
    EXPECT_EQ(field.errorRec->transform().localPosition, errorAtMiss);
    // Still one: neither the wrong tap nor the end of the run plays the sound again.
    EXPECT_EQ(world.sounds().count("gameover"), 1);
}

TEST(Hits, OnlyAFingerThatBeginsCountsNotOneHeldOrSlidOntoATile) {
    PlayFieldWorld world({evenNotes(12, 1.2, 0.5)});
    world.open();
    RectangleControl& field = world.field();
    world.startRun();
    placeLowestAt(world, 1);
    // Pressed in the gap under the lowest tile, in its lane, and held there while the tile comes down.
    const MyRectObj first = lowestUnhit(world);
    // Half a tile under the bottom edge. The bottom is at 1 and a tile is 2.5 high, so the finger
    // rests at 1 - 1.25 = -0.25, outside the box.
    const engine::Vec3 held = pointOf(world, first, 0.5f, -0.5f);
    world.runner().press(held);
    world.frames(1);
    // placeLowestAt stopped the field, so it has to be set moving for the tile to reach the
    // finger.
    field.speed = 10;
    // Stops once the bottom is half a tile below the finger, which then rests in the middle of the
    // tile.
    world.runUntil([&] { return at(first).y < held.y - field.defaultHeight * 0.5f; }, 1);
    EXPECT_FALSE(first.rec->isHit);
    // Slid onto the next tile.
    const MyRectObj second = field.rectanglesExtra[1];
    // The finger moves without being lifted, so the tile under it sees no new touch.
    world.runner().move(pointOf(world, second, 0.5f, 0.5f));
    world.frames(1);
    EXPECT_FALSE(second.rec->isHit);
    EXPECT_EQ(field.score, 0);
    EXPECT_FALSE(lost());
    // Lifted and put down again: a tap.
    world.runner().release(pointOf(world, second, 0.5f, 0.5f));
    world.frames(1);
    // The tile that slid under the held finger can still be hit; being passed over by a held touch
    // does not use it up.
    world.tap(pointOf(world, first, 0.5f, 0.5f));
    world.frames(1);
    EXPECT_TRUE(first.rec->isHit);
}

// The bottom is the world height of a tile's bottom edge when it is judged, and lapsDone is how
// many laps came before.
struct WindowCase {
    int lapsDone;
    float bottom;
    bool perfect;
};

TEST(FeedbackWord, PerfectWhileTheTileBottomIsInAWindowWhoseTopDropsEachLap) {
    // The scene's numbers: visible height 10, tile 2.5, hit line at 0.51 of the screen (5.1 up).
    // The first lap's window edges themselves, worked out in floats as the field does; neither is perfect.
    constexpr float lapOneBottom = 2.5f - 5.1f - 2.5f * 0.25f;
    // The two edges come to -3.225 and -1.25. The rows below place the top between -1.40 and -1.30
    // on the second lap and between -1.50 and -1.40 on the third, while the bottom edge stays
    // where it was.
    constexpr float lapOneTop = 0.1f + (2.5f - 5.1f + 2.5f * 0.5f);
    const WindowCase cases[] = {
        {0, -1.30f, true},  {0, -1.20f, false}, {0, -3.20f, true},        {0, -3.25f, false},
        {1, -1.30f, false}, {1, -1.40f, true},  {1, -3.20f, true},        {2, -1.40f, false},
        {2, -1.50f, true},  {2, -3.25f, false}, {0, lapOneBottom, false}, {0, lapOneTop, false},
    };
    PlayFieldWorld world({evenNotes(12, 1.2, 0.5)});
    world.open();
    RectangleControl& field = world.field();
    // ASSERT_FLOAT_EQ accepts values up to four units in the last place apart, which is too loose
    // for a case that sits exactly on an edge.
    ASSERT_FLOAT_EQ(field.defaultHeight, 2.5f);
    ASSERT_FLOAT_EQ(field.defaultRecYInWorldPoint, 5.1f);
    // The edge rows need these very floats.
    ASSERT_EQ(field.defaultHeight, 2.5f);
    ASSERT_EQ(field.defaultRecYInWorldPoint, 5.1f);
    for (const WindowCase& c : cases) {
        SCOPED_TRACE("lap " + std::to_string(c.lapsDone + 1) + " at " + std::to_string(c.bottom));
        field.flagShouldIncreaseCrown = c.lapsDone;
        // Cleared for each row, so that the count reads 1 or 0 for this judgment alone.
        field.totalPerfect = 0;
        field.calculateTimingAndShowText({0, c.bottom, 0});
        EXPECT_EQ(field.totalPerfect, c.perfect ? 1 : 0);
        // Both words always exist and trade places: the chosen one goes to the original position
        // and the other to the hidden one.
        EXPECT_EQ(field.animatedTextPf->transform().localPosition,
                  c.perfect ? field.textOriginalPos : field.textHiddenPos);
        EXPECT_EQ(field.animatedTextAmaze->transform().localPosition,
                  c.perfect ? field.textHiddenPos : field.textOriginalPos);
    }

    // A real hit judges the tile's bottom where it was hit; perfect hits in a row make a streak.
    field.flagShouldIncreaseCrown = 0;
    field.totalPerfect = 0;
    world.startRun();
    int streak = 0;
    for (auto [bottom, perfect] :
         {std::pair{-1.3f, true}, {-2.0f, true}, {-1.2f, false}, {-3.2f, true}, {-3.3f, false}}) {
        SCOPED_TRACE("hit at " + std::to_string(bottom));
        placeLowestAt(world, bottom);
        world.tapLowestTile();
        world.frames(2);
        // The five hits give 1, 2, 0, 1, 0: a hit outside the window clears the count instead of
        // leaving it. It still scores, hence five points at the end.
        streak = perfect ? streak + 1 : 0;
        EXPECT_EQ(field.totalPerfect, streak);
    }
    EXPECT_EQ(field.score, 5);
}

TEST(FingerRegistry, AHeldTileBelongsToItsFingerAndLiftingItParksTheGlowOfALongTile) {
    PlayFieldWorld world({evenNotes(4, 1.2, 0.5)});
    world.open();
    RectangleControl& field = world.field();
    // Both tiles are created straight in the scene, without notes, so nothing but the calls below
    // can bind a finger to them.
    auto& held = world.engine().scene().createObject("Held").addComponent<gameplay::LongRectangle>();
    auto& plain = world.engine().scene().createObject("Plain").addComponent<gameplay::Rectangle>();
    const engine::Vec3 parking{-10, -25, 0};
    const engine::Vec3 somewhere{1, 2, 0};
    using engine::TouchPhase;

    struct Case {
        gameplay::Rectangle* tile;
        bool parksGlow;
    };
    for (const Case& c : {Case{&held, true}, Case{&plain, false}}) {
        SCOPED_TRACE(c.parksGlow ? "long tile" : "short tile");
        // Starts the glow away from the parking place, so that a glow left alone can be told from
        // a parked one.
        field.setPositionCircleGlow(somewhere);
        // A finger that is already moving cannot claim a tile; it takes a touch in its Began
        // phase.
        EXPECT_FALSE(field.captureTouch(c.tile, {3, TouchPhase::Moved, {}}, true));
        EXPECT_EQ(field.getRectangleBaseFingerId(3), nullptr);
        EXPECT_TRUE(field.captureTouch(c.tile, {3, TouchPhase::Began, {}}, true));
        EXPECT_EQ(field.getRectangleBaseFingerId(3), c.tile);
        EXPECT_FALSE(field.shouldIgnoreThisTouch(c.tile, {3, TouchPhase::Moved, {}}));
        // The finger is known but belongs to the other tile, so this one must ignore it. In the
        // next check the tile is held, but by a different finger.
        EXPECT_TRUE(field.shouldIgnoreThisTouch(c.tile == &held ? &plain : &held, {3, TouchPhase::Moved, {}}));
        EXPECT_TRUE(field.shouldIgnoreThisTouch(c.tile, {4, TouchPhase::Moved, {}}));

        // A resting finger keeps its tile, and lifting an unregistered finger releases nothing.
        EXPECT_FALSE(field.touchUp({3, TouchPhase::Stationary, {}}));
        EXPECT_EQ(field.getRectangleBaseFingerId(3), c.tile);
        EXPECT_FALSE(field.touchUp({4, TouchPhase::Ended, {}}));
        // A cancelled touch lets go just as an ended one does. The entry is gone after that, so a
        // second lift of the same finger reports false.
        EXPECT_TRUE(field.touchUp({3, TouchPhase::Canceled, {}}));
        EXPECT_EQ(field.getRectangleBaseFingerId(3), nullptr);
        EXPECT_FALSE(field.touchUp({3, TouchPhase::Ended, {}}));
        const engine::Vec3 glow = c.parksGlow ? parking : somewhere;
        EXPECT_EQ(field.circleGlow->transform().position(), glow);
        EXPECT_EQ(field.emptyGlowCircle->transform().position(), glow);
    }
}

TEST(LaneKeys, PressTheStartTileThenTapTheirLanesOnTheLowestRow) {
    PlayFieldWorld world({evenNotes(20, 1.2, 0.5)});
    world.open();
    RectangleControl& field = world.field();
    // Before the run any lane's key will do for the start tile; K belongs to the rightmost lane.
    world.tapKey(engine::Key::K);
    EXPECT_TRUE(field.isBtnStartPressed);
    world.runUntil([] { return RectangleParent::isGameStart; }, 1);

    using engine::Key;
    // The first four entries must stay in lane order, because the wrong tap below uses a lane
    // number as an index into them.
    const std::pair<Key, int> keys[] = {{Key::D, 0},    {Key::F, 1},    {Key::J, 2},    {Key::K, 3},
                                        {Key::Num1, 0}, {Key::Num2, 1}, {Key::Num3, 2}, {Key::Num4, 3}};
    expectEachKeyHitsItsLane(world, keys);

    // A key of an empty lane taps the lowest row beside its tile: a wrong tap.
    placeLowestAt(world, -2);
    const MyRectObj tile = lowestUnhit(world);
    // The key of the lane two further on, which has no tile on this row.
    const Key other = keys[(world.laneOf(tile) + 2) % 4].first;
    world.tapKey(other);
    EXPECT_FALSE(tile.rec->isHit);
    EXPECT_TRUE(lost());
    EXPECT_EQ(world.sounds().count("gameover"), 1);
}

TEST(LaneKeys, FollowThePlayersBindingAndLeaveANumberKeyToTheLaneThatHasIt) {
    PlayFieldWorld world({evenNotes(20, 1.2, 0.5)});
    ASSERT_TRUE(catalog::GameStats::bindLaneKey(0, 'a'));
    // '1' taps lane 0 by default, so this binding has to take it away from there.
    ASSERT_TRUE(catalog::GameStats::bindLaneKey(3, '1'));
    world.open();
    RectangleControl& field = world.field();
    EXPECT_EQ(gameplay::LaneKeys::label(0), "A");
    EXPECT_EQ(gameplay::LaneKeys::label(3), "1");
    world.tapKey(engine::Key::D);
    EXPECT_FALSE(field.isBtnStartPressed) << "D no longer taps a lane";
    // Letter keys carry their character code, so a key without a named constant is made by a cast.
    world.tapKey(static_cast<engine::Key>('a'));
    EXPECT_TRUE(field.isBtnStartPressed);
    world.runUntil([] { return RectangleParent::isGameStart; }, 1);

    using engine::Key;
    // Num1 now reaches lane 3 and no longer lane 0, while F keeps lane 1, which was not rebound.
    const std::pair<Key, int> keys[] = {{Key::Num1, 3}, {Key::F, 1}, {static_cast<Key>('a'), 0}};
    expectEachKeyHitsItsLane(world, keys);
}

TEST(LaneKeys, AGamepadsFaceButtonsAndDpadTapTheLanesFromLeftToRight) {
    PlayFieldWorld world({evenNotes(20, 1.2, 0.5)});
    world.open();
    RectangleControl& field = world.field();
    world.tapKey(engine::Key::PadA);
    EXPECT_TRUE(field.isBtnStartPressed) << "a button presses the start tile as a key does";
    world.runUntil([] { return RectangleParent::isGameStart; }, 1);

    using engine::Key;
    // Two sets of four, each running from left to right: X, A, Y, B and then left, down, up,
    // right.
    const std::pair<Key, int> buttons[] = {{Key::PadX, 0},    {Key::PadA, 1},    {Key::PadY, 2},  {Key::PadB, 3},
                                           {Key::PadLeft, 0}, {Key::PadDown, 1}, {Key::PadUp, 2}, {Key::PadRight, 3}};
    expectEachKeyHitsItsLane(world, buttons);
    EXPECT_FALSE(world.engine().quitRequested()) << "B in a run is a lane, not the menu's back";
}

TEST(LaneKeys, AButtonBoundToALaneTapsThatLaneAlone) {
    PlayFieldWorld world({evenNotes(20, 1.2, 0.5)});
    // PadA moves from lane 1 to lane 3, and PadUp below from lane 2 to lane 0.
    ASSERT_TRUE(catalog::GameStats::bindLaneKey(3, static_cast<std::int32_t>(engine::Key::PadA)));
    ASSERT_TRUE(catalog::GameStats::bindLaneKey(0, static_cast<std::int32_t>(engine::Key::PadUp)));
    world.open();
    EXPECT_EQ(gameplay::LaneKeys::label(3), "(A)");
    EXPECT_EQ(gameplay::LaneKeys::label(0), "\u2191");
    world.startRun();

    using engine::Key;
    // A bound button joins the lane's other buttons without replacing them: PadB still taps lane 3
    // and PadX still taps lane 0. Lane 1 loses PadA but keeps PadDown and F.
    const std::pair<Key, int> keys[] = {{Key::PadA, 3}, {Key::PadB, 3},  {Key::PadDown, 1},
                                        {Key::F, 1},    {Key::PadUp, 0}, {Key::PadX, 0}};
    expectEachKeyHitsItsLane(world, keys);
    // A no longer taps lane 2: a tile there stays unhit.
    placeLowestAt(world, -2);
    const MyRectObj tile = lowestUnhit(world);
    // Puts the tile in lane 1, the lane PadA taps by default, so an unhit tile shows that the old
    // meaning is gone.
    tile.obj->transform().setPosition({world.laneCentre(1) - world.field().defaultWidth / 2, at(tile).y, at(tile).z});
    world.tapKey(Key::PadA);
    EXPECT_FALSE(tile.rec->isHit);
}

TEST(LaneKeys, TapOnlyWhatAFingerCouldTouchOnTheScreen) {
    struct Case {
        const char* name;
        float bottom;  // of the lowest unhit tile, in tile heights from the screen's top edge
        Outcome outcome;
    };
    const Case cases[] = {
        {"ten tiles above the top edge", 10, Outcome::Nothing},
        {"just above the top edge", 0.04f, Outcome::Nothing},
        {"its lower fifth on the screen", -0.2f, Outcome::Hit},
        {"its upper fifth on the screen at the bottom", -3.8f, Outcome::Hit},
    };
    PlayFieldWorld world({evenNotes(20, 1.2, 0.5)});
    world.open();
    RectangleControl& field = world.field();
    world.startRun();
    const engine::Key keys[] = {engine::Key::D, engine::Key::F, engine::Key::J, engine::Key::K};
    int score = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The top edge is at half the visible height, 5 here. An offset of 0.04 puts the bottom at
        // 5.1, just out of sight, and -0.2 puts it at 4.5 with half a unit showing.
        placeLowestAt(world, field.worldHeight / 2 + c.bottom * field.defaultHeight);
        const MyRectObj tile = lowestUnhit(world);
        // Always the key of the tile's own lane, so the height alone decides the outcome.
        const engine::Key key = keys[world.laneOf(tile)];
        world.tapKey(key);
        // A key that finds its tile off the screen must not count as a wrong tap either.
        ASSERT_FALSE(lost());
        const bool hit = c.outcome == Outcome::Hit;
        EXPECT_EQ(tile.rec->isHit, hit);
        score += hit ? 1 : 0;
        EXPECT_EQ(field.score, score);
    }
}

TEST(LaneKeys, AfterAContinueTapTheRowOfTheLowestTileOnTheField) {
    // More notes than tiles: the missed tile is reused for a later note at the top of the field.
    PlayFieldWorld world({evenNotes(24, 1.2, 0.5)});
    world.open();
    RectangleControl& field = world.field();
    world.startRun();
    // Nothing is tapped, so the run is lost by missing the first tile.
    world.runUntil(lost, 4);
    world.runUntil([&] { return world.offer().circleParent->activeInHierarchy(); }, 2);
    catalog::GameStats::setTotalDiamonds(10);
    world.offer().continueGame();
    // After continuing, the run counts as started but stays paused until the player touches the
    // screen.
    world.runUntil([&] { return RectangleParent::isGameStart && field.isPause; }, 3);
    // The touch that resumes, then a second of play by finger until wrong taps count again.
    world.tap({world.laneCentre(0), 4.9f, 0});
    world.playUntil([&] { return field.canPauseMusic; }, 2);
    // Plays on until the lowest unhit tile is in the lower half of the screen, where a key can
    // reach it.
    world.playUntil([&] { return world.lowestUnhitTile()->obj->transform().position().y < 0; }, 2);
    ASSERT_FALSE(lost());

    const MyRectObj lowest = lowestUnhit(world);
    // The finger play above has already scored by an amount that is not fixed, so the key's hit is
    // measured from here.
    const int score = field.score;
    const engine::Key keys[] = {engine::Key::D, engine::Key::F, engine::Key::J, engine::Key::K};
    world.runner().pressKey(keys[world.laneOf(lowest)]);
    world.frames(1);
    // The key has to aim at the lowest tile by position. The missed tile, reused for a later note,
    // stands far above it.
    EXPECT_TRUE(lowest.rec->isHit);
    EXPECT_EQ(field.score, score + 1);
    EXPECT_FALSE(lost());
}

}  // namespace
}  // namespace keyfall::testing
