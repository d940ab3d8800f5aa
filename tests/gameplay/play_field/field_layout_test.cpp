#include <gtest/gtest.h>

#include <map>
#include <set>

#include "gameplay/field/game_random.h"
#include "gameplay/field/rectangle_parent.h"
#include "platform/audio/mixer/audio_source.h"
#include "platform/engine/drawing/camera.h"
#include "platform/engine/drawing/sprite_renderer.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/time/time.h"
#include "tests/gameplay/play_field/play_field_world.h"

namespace keyfall::testing {
namespace {

using gameplay::MusicGameController;
using gameplay::RectangleControl;
using gameplay::RectangleParent;

constexpr float none = MusicGameController::noNeighbour;

int laneIndex(float laneValue) { return static_cast<int>(std::lround(laneValue * 4)); }

// The lane memory of the last two tiles as the field keeps it.
struct LaneMemory {
    int countEvent;
    float savedLastPos;
    float saveLastPos1;
};

// Neighbour offsets above the hit line, as the timing engine hands them over.
struct Neighbours {
    float next = none;
    float twoBack = none;
    float previous = none;
};

struct Spawned {
    int lane;
    float height;  // viewport
    LaneMemory after;
};

// Spawns one tile as the timing engine would, reads where it went and gives it back to the pool, so
// that a field with a short song can draw as often as a case needs.
Spawned spawn(PlayFieldWorld& world, LaneMemory memory, Neighbours n, float y) {
    RectangleControl& field = world.field();
    field.countEvent = memory.countEvent;
    field.savedLastPos = memory.savedLastPos;
    field.saveLastPos1 = memory.saveLastPos1;
    field.setFuturePosY(n.next, n.twoBack, n.previous);
    field.initilizeNote(y, 0);
    const gameplay::MyRectObj tile = field.trackNotes.back();
    const float height = world.engine().camera().worldToViewportPoint(tile.obj->transform().position()).y;
    Spawned result{world.laneOf(tile), height, {field.countEvent, field.savedLastPos, field.saveLastPos1}};
    field.trackNotes.pop_back();
    field.rectanglesExtra.pop_back();
    field.noteObjectPool.push(tile);
    ++field.noteObjectCount;
    return result;
}

// A field whose song leaves most of the pool free for direct spawns.
PlayFieldWorld& openShortSong(std::optional<PlayFieldWorld>& slot) {
    slot.emplace(WorldSetup{{1.5}, 3});
    slot->open();
    return *slot;
}

TEST(StartTile, IsOneTileInARandomLaneAQuarterUpAndKeepsItsPlaceAndScaleOnAReplay) {
    std::optional<PlayFieldWorld> slot;
    PlayFieldWorld& world = openShortSong(slot);
    RectangleControl& field = world.field();
    const engine::Bounds bounds = field.btnStart->bounds();
    EXPECT_NEAR(bounds.size().x, field.defaultWidth, 1e-4);
    EXPECT_NEAR(bounds.size().y, field.defaultHeight, 1e-4);
    EXPECT_NEAR(bounds.min().y, -field.worldHeight * 0.25f, 1e-4);
    EXPECT_NEAR(world.hitLine(), bounds.max().y + 0.01f * field.worldHeight, 1e-4);
    const engine::Vec3 place = field.btnStart->transform().localPosition;
    const engine::Vec3 scale = field.btnStart->transform().localScale;

    for (int replay = 0; replay < 5; ++replay) {
        gameplay::randomRange(0, 3);  // chance moves on between replays
        field.resetEverything();
        world.frames(2);
        EXPECT_EQ(field.btnStart->transform().localPosition, place);
        EXPECT_EQ(field.btnStart->transform().localScale, scale);
    }
}

TEST(StartTile, EachOfTheFourLanesIsDrawnAboutEquallyOften) {
    std::optional<PlayFieldWorld> slot;
    PlayFieldWorld& world = openShortSong(slot);
    RectangleControl& field = world.field();
    gameplay::seedGameRandom(11);
    std::map<int, int> lanes;
    const int draws = 800;
    for (int i = 0; i < draws; ++i) {
        field.positionBtnStart = {0, 0};  // as on the scene's first call
        field.setupPositionButtonStart();
        const float x = field.btnStart->transform().localPosition.x + field.worldWidth * 0.5f;
        const int lane = static_cast<int>(std::lround(x / field.defaultWidth));
        EXPECT_EQ(laneIndex(field.savedLastPos), lane);
        ++lanes[lane];
    }
    ASSERT_EQ(lanes.size(), 4u);
    for (auto [lane, count] : lanes) {
        EXPECT_GE(lane, 0);
        EXPECT_LE(lane, 3);
        EXPECT_NEAR(count, draws / 4, draws / 10) << "lane " << lane;
    }
}

struct RandomLaneCase {
    const char* name;
    LaneMemory memory;
    Neighbours neighbours;
    std::set<int> lanes;
};

TEST(LaneChoice, WithoutCloseNeighboursATileTakesOneOfTwoLanesEachAboutHalfTheTime) {
    const RandomLaneCase cases[] = {
        {"first tile after a start tile in lane 0", {0, 0, -1}, {}, {1, 2}},
        {"last two in lanes 1 and 3", {5, 0.25f, 0.75f}, {}, {0, 2}},
        {"last two in lanes 3 and 1", {6, 0.75f, 0.25f}, {}, {0, 2}},
        {"last two both in lane 2", {7, 0.5f, 0.5f}, {}, {0, 1}},
        {"neighbours present but not close", {3, 0, 0.5f}, {2.0f, 0.7f, 0.8f}, {1, 3}},
        {"previous close but the one before within a tile", {4, 0.25f, 0.5f}, {2.0f, 0.8f, 0.95f}, {0, 3}},
    };
    std::optional<PlayFieldWorld> slot;
    PlayFieldWorld& world = openShortSong(slot);
    gameplay::seedGameRandom(3);
    for (const RandomLaneCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::map<int, int> seen;
        const int draws = 400;
        for (int i = 0; i < draws; ++i) ++seen[spawn(world, c.memory, c.neighbours, 1.0f).lane];
        std::set<int> lanes;
        for (auto [lane, count] : seen) {
            lanes.insert(lane);
            EXPECT_NEAR(count, draws / 2, draws / 10) << "lane " << lane;
        }
        EXPECT_EQ(lanes, c.lanes);
    }
}

struct CloseNoteCase {
    const char* name;
    LaneMemory memory;  // the previous tile's lane is in the slot that countEvent's parity names
    Neighbours neighbours;
    int lane;
    float height;  // above the hit line
};

TEST(LaneChoice, ANoteCloseToItsNeighbourMovesOverAndSnapsLevelWhenVeryClose) {
    const CloseNoteCase cases[] = {
        // Nearly on the previous note, the one before more than a tile away: two lanes over.
        {"0.05 above a tile in lane 1: lane 3, level", {1, 0.5f, 0.25f}, {3, 0.5f, 0.95f}, 3, 0.95f},
        {"0.1 above a tile in lane 3: lane 1, own height", {2, 0.75f, 0}, {3, 0.5f, 0.9f}, 1, 1.0f},
        {"level with a tile in lane 0: lane 2", {3, 0.75f, 0}, {3, 0.6f, 1.0f}, 2, 1.0f},
        {"0.05 below a tile in lane 2: lane 0, level", {4, 0.5f, 0.25f}, {3, 1.3f, 1.05f}, 0, 1.05f},
        // The next note nearly on this one, the previous more than a tile away: the neighbour lane.
        {"next close, previous in lane 0: lane 1", {1, 0.75f, 0}, {1.1f, 0.2f, 0.7f}, 1, 1.0f},
        {"next close, previous in lane 1: lane 0", {2, 0.25f, 0.75f}, {1.1f, 0.2f, 0.7f}, 0, 1.0f},
        {"next close, previous in lane 2: lane 3", {3, 0, 0.5f}, {0.9f, 0.2f, 1.3f}, 3, 1.0f},
        {"next close, previous in lane 3: lane 2", {0, 0.75f, 0.25f}, {0.9f, 0.2f, 1.3f}, 2, 1.0f},
    };
    std::optional<PlayFieldWorld> slot;
    PlayFieldWorld& world = openShortSong(slot);
    const float hitLine = world.field().defaultRecY;
    for (const CloseNoteCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Spawned s = spawn(world, c.memory, c.neighbours, 1.0f);
        EXPECT_EQ(s.lane, c.lane);
        EXPECT_NEAR(s.height, hitLine + c.height, 1e-5);
        // The new lane goes into the slot that did not hold the previous tile.
        const bool even = c.memory.countEvent % 2 == 0;
        EXPECT_EQ(s.after.countEvent, c.memory.countEvent + 1);
        EXPECT_EQ(laneIndex(even ? s.after.saveLastPos1 : s.after.savedLastPos), c.lane);
        EXPECT_EQ(even ? s.after.savedLastPos : s.after.saveLastPos1,
                  even ? c.memory.savedLastPos : c.memory.saveLastPos1);
    }
}

int twoOver(int lane) { return lane < 2 ? lane + 2 : lane - 2; }
int neighbourInHalf(int lane) { return lane % 2 == 0 ? lane + 1 : lane - 1; }

// Notes 1 and 2, and 4 and 5, are close pairs; the first two notes and the last one are laid out at
// random whatever their neighbours, the others follow the close-note rules. Checked over many replays.
TEST(LaneChoice, TheSongsFirstTwoAndLastNotesAreRandomTheOthersFollowTheirNeighbours) {
    PlayFieldWorld world({{1.5, 2.0, 2.02, 3.0, 3.5, 3.52}, 4});
    world.open();
    RectangleControl& field = world.field();
    const float row = field.worldHeight;                    // world units per viewport unit
    std::vector<int> lanes{laneIndex(field.savedLastPos)};  // the start tile comes first
    bool secondLeftAlone = false;
    bool lastLeftAlone = false;
    for (int replay = 0; replay < 16; ++replay) {
        if (replay > 0) {
            field.resetEverything();
            world.frames(1);
        }
        ASSERT_EQ(field.trackNotes.size(), 6u);
        std::vector<float> heights;
        for (const gameplay::MyRectObj& tile : field.trackNotes) {
            lanes.push_back(world.laneOf(tile));
            heights.push_back(tile.obj->transform().position().y);
        }
        const auto lane = [&](int note) { return lanes[lanes.size() - 6 + static_cast<std::size_t>(note)]; };
        const auto before = [&](int note, int back) {
            return lanes[lanes.size() - 6 + static_cast<std::size_t>(note) - back];
        };
        for (int note : {0, 1, 3, 5}) {
            EXPECT_NE(lane(note), before(note, 1)) << "note " << note;
            if (lanes.size() - 6 + static_cast<std::size_t>(note) >= 2) {
                EXPECT_NE(lane(note), before(note, 2)) << "note " << note;
            }
        }
        EXPECT_EQ(lane(2), twoOver(lane(1)));
        EXPECT_EQ(heights[2], heights[1]);
        EXPECT_EQ(lane(4), neighbourInHalf(lane(3)));
        EXPECT_NEAR(heights[4] - heights[3], 0.5f * row, 1e-3);
        EXPECT_NEAR(heights[5] - heights[4], 0.02f * row, 1e-3);
        secondLeftAlone |= lane(1) != neighbourInHalf(lane(0));
        lastLeftAlone |= lane(5) != twoOver(lane(4));
    }
    EXPECT_TRUE(secondLeftAlone);
    EXPECT_TRUE(lastLeftAlone);
}

TEST(Recycling, TilesGoBackInTurnOnTwoFramesOfThreeAndTheFieldEmptiesAtTheSongsEnd) {
    // Sixteen notes: thirteen on the field at the start, three waiting for a free tile; the song
    // plays on for a while after the last tile has gone.
    PlayFieldWorld world({evenNotes(16, 1.2, 0.29), 8});
    world.open();
    RectangleControl& field = world.field();
    const float bottom = -world.engine().camera().orthographicSize;
    const float step = field.speed / 60;
    world.startRun();

    std::vector<const engine::Object*> spawned;
    for (const auto& tile : field.trackNotes) spawned.push_back(tile.obj);
    std::vector<const engine::Object*> recycled;
    int framesEmpty = 0;
    while (framesEmpty < 30) {
        ASSERT_LT(world.engine().time().frameCount(), 900u) << "the field never emptied";
        const std::vector<gameplay::MyRectObj> before = field.trackNotes;
        const engine::Vec3 frontBefore = before.empty() ? engine::Vec3{} : before.front().obj->transform().position();
        const int pendingBefore = world.song().pendingEvent();
        world.playFrame();
        ASSERT_FALSE(RectangleParent::isGameOver);
        const std::uint64_t frame = world.engine().time().frameCount();
        if (before.empty()) {
            ++framesEmpty;
            EXPECT_TRUE(field.isEndSong);
            EXPECT_TRUE(field.trackNotes.empty());
            continue;
        }
        const bool wentBack = field.trackNotes.empty() || field.trackNotes.front().obj != before.front().obj;
        EXPECT_FALSE(field.isEndSong && !field.trackNotes.empty());
        if (!wentBack) continue;
        SCOPED_TRACE("frame " + std::to_string(frame));
        EXPECT_NE(frame % 3, 0u);
        const gameplay::MyRectObj gone = before.front();
        recycled.push_back(gone.obj);
        // A hit tile sits off to the left, yet goes back only once its row is below the screen (the
        // field moves down by a step before the frame recycles).
        EXPECT_LT(frontBefore.x, -field.worldWidth);
        const float top = frontBefore.y - step + field.defaultHeight;
        EXPECT_LT(top, bottom);
        EXPECT_GT(top, bottom - 3 * step);
        // One tile at a time; a waiting note takes the freed tile at once.
        const bool noteWaiting = pendingBefore < static_cast<int>(world.song().events.size());
        EXPECT_EQ(field.trackNotes.size(), before.size() - (noteWaiting ? 0 : 1));
        if (noteWaiting) {
            EXPECT_EQ(field.trackNotes.back().obj, gone.obj);
            spawned.push_back(gone.obj);
        }
        EXPECT_EQ(field.isEndSong, field.trackNotes.empty());
    }
    EXPECT_EQ(recycled, spawned);
    EXPECT_EQ(field.score, 16);
    EXPECT_EQ(field.noteObjectCount, 13);
    EXPECT_FALSE(world.song().isEnd());  // the song still plays: the empty field waits for it
}

TEST(LateSong, TheSongFallsSilentWhenTheLowestUnhitTileSinksBelowTheLineAndANextHitBringsItBack) {
    PlayFieldWorld world({evenNotes(10, 1.2, 0.5)});
    world.open();
    RectangleControl& field = world.field();
    audio::AudioSource& audio = *world.song().audioCom;
    const float volume = audio.volume();
    ASSERT_GE(volume, 1.0f);
    world.startRun();
    // The first tile is hit; the second is let go.
    const gameplay::MyRectObj first = field.trackNotes[0];
    const gameplay::MyRectObj second = field.trackNotes[1];
    world.playUntil([&] { return first.rec->isHit; }, 3);
    const auto top = [&](const gameplay::MyRectObj& tile) {
        return tile.obj->transform().position().y + field.defaultHeight;
    };

    world.runUntil([&] { return audio.volume() == 0; }, 3);
    EXPECT_NE(world.engine().time().frameCount() % 3, 0u);
    EXPECT_LT(top(first), -1.3f);
    EXPECT_LT(top(second), -1.3f);
    EXPECT_GT(top(second), -1.3f - 3 * field.speed / 60);
    EXPECT_TRUE(audio.isPlaying());

    world.tapLowestTile();
    world.frames(1);
    EXPECT_TRUE(second.rec->isHit);
    EXPECT_EQ(audio.volume(), volume);
    world.frames(20);
    EXPECT_EQ(audio.volume(), volume);
    EXPECT_FALSE(RectangleParent::isGameOver);
}

TEST(LateSong, StaysAudibleWhileWrongTapsAreNotJudged) {
    PlayFieldWorld world({evenNotes(10, 1.2, 0.5)});
    world.open();
    RectangleControl& field = world.field();
    audio::AudioSource& audio = *world.song().audioCom;
    world.startRun();
    field.canPauseMusic = false;
    const gameplay::MyRectObj first = field.trackNotes[0];
    world.runUntil([&] { return first.obj->transform().position().y + field.defaultHeight < -4.0f; }, 3);
    EXPECT_GE(audio.volume(), 1.0f);
}

}  // namespace
}  // namespace keyfall::testing
