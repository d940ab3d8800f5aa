/*
 * Places tiles on the field, takes them back once they fall below the view, and remembers where
 * the start button sits. A tile leaves noteObjectPool in initilizeNote, sits in both trackNotes
 * and rectanglesExtra while in play, and returns to the pool through reuseRectangleAndPosition or
 * clearBottomNotes. setFuturePosY has to run before the tile it describes is placed, because the
 * lane choice reads those heights. Returning a tile comes before asking mAudio for the next one,
 * so the pool has it ready.
 */
#include <algorithm>
#include <cmath>

#include "gameplay/field/game_random.h"
#include "gameplay/field/rectangle_control.h"
#include "gameplay/song/music_game_controller.h"
#include "platform/engine/drawing/camera.h"
#include "platform/engine/drawing/sprite_renderer.h"
#include "platform/engine/engine.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/time/time.h"

namespace keyfall::gameplay {

namespace {

constexpr engine::Vec3 glowParking{-10, -25, 0};
// Replaces the z that viewportToWorldPoint returns, so placed tiles share one depth.
constexpr float tileDepth = -9;

}  // namespace

void RectangleControl::setupPositionButtonStart() {
    engine::Transform& t = btnStart->transform();
    // A position stored earlier is reused, so the button keeps its place over later runs. Zero in
    // both axes means not chosen yet; a lane at x 0 is still remembered, since y is then a quarter
    // of the height below centre.
    if (positionBtnStart.x != 0 || positionBtnStart.y != 0) {
        t.localPosition = {positionBtnStart.x, positionBtnStart.y, 0};
        return;
    }
    const engine::Vec3 z = btnStart->bounds().size();
    t.localScale = {defaultWidth / z.x, defaultHeight / z.y, 0};
    const int r = randomRange(0, 3);
    // Recording the button's lane as the last one used keeps the first tile's lane choice relative
    // to the button.
    savedLastPos = positionsVp[static_cast<std::size_t>(r)];
    // Turns a viewport fraction into world units around a centre of 0: lane 0.25 on a field 8 wide
    // gives 2 - 4 = -2.
    t.localPosition = {savedLastPos * worldWidth - worldWidth * 0.5f, worldHeight * 0.25f - worldHeight * 0.5f, 0};
    positionBtnStart = {t.localPosition.x, t.localPosition.y};
}

// Brings the counter level with the pool; from then on each pop and push here adjusts it by hand.
void RectangleControl::initializeNoteObjectCount() { noteObjectCount = static_cast<int>(noteObjectPool.size()); }

void RectangleControl::generatePositions() { mAudio->CheckSpawnNext(); }

void RectangleControl::setFuturePosY(float val, float val1, float val2) {
    futurePosY = defaultRecY + val;
    previousPosY1 = defaultRecY + val1;
    previousPosY2 = defaultRecY + val2;
}

engine::Object* RectangleControl::initilizeNote(float y, float evt) {
    float v = defaultRecY + y;
    const float h = defaultHeightInVp;
    // The two saved lanes are written in turn, so the parity of countEvent tells which is newer:
    // an odd count means the last write went to saveLastPos1.
    const float previousLane = countEvent % 2 == 1 ? saveLastPos1 : savedLastPos;
    const bool neighbours = futurePosY > MusicGameController::noNeighbour;
    float lane = 0;
    if (neighbours && std::fabs(previousPosY2 - v) < h / 2 && std::fabs(v - previousPosY1) > h) {
        // Close behind the previous tile, this one jumps two lanes: 0 goes to 0.5, 0.25 to 0.75,
        // and back again.
        lane = previousLane == 0 || previousLane == 0.25f ? previousLane + 0.5f : previousLane - 0.5f;
        if (std::fabs(previousPosY2 - v) < h / 3) v = previousPosY2;
    } else if (neighbours && std::fabs(v - futurePosY) < h / 2 && std::fabs(previousPosY2 - futurePosY) > h) {
        // First of a close pair: it moves just one lane, 0 to 0.25 or 0.75 to 0.5, and the second
        // then jumps two.
        lane = previousLane == 0 || previousLane == 0.5f ? previousLane + 0.25f : previousLane - 0.25f;
    } else {
        std::vector<float> lanes(positionsVp.begin(), positionsVp.end());
        for (float used : {savedLastPos, saveLastPos1}) {
            // Exact float comparison works because quarter steps have exact binary values. With 0
            // and 0.5 used last, 0.25 and 0.75 remain.
            if (auto it = std::find(lanes.begin(), lanes.end(), used); it != lanes.end()) lanes.erase(it);
        }
        lane = lanes[static_cast<std::size_t>(randomRange(0, 1))];
    }

    // The pool must not be empty here, since top() has no defined result then.
    MyRectObj entry = noteObjectPool.top();
    noteObjectPool.pop();
    --noteObjectCount;
    (countEvent % 2 == 0 ? saveLastPos1 : savedLastPos) = lane;
    ++countEvent;

    const engine::Vec3 world = camera().viewportToWorldPoint({lane, v, 0});
    entry.obj->transform().setPosition({world.x, world.y, tileDepth});
    entry.obj->transform().localScale = {scaleX, scaleY, 0};
    entry.rec->init(defaultHeight, evt);
    const MyRectObj placed(entry.obj, entry.rec);
    trackNotes.push_back(placed);
    rectanglesExtra.push_back(placed);
    return entry.obj;
}

void RectangleControl::reuseRectangleAndPosition() {
    if (isEndSong) return;
    // Skips one frame in every interval, so interval must be above 1: zero cannot divide, and 1
    // would skip every frame.
    if (time().frameCount() % static_cast<std::uint64_t>(interval) == 0) return;
    if (trackNotes.empty()) {
        // Only a continue can empty the field before its lap is over; fill it again from the pool.
        mAudio->CheckSpawnNext();
        isEndSong = trackNotes.empty();
        return;
    }
    const MyRectObj lowest = trackNotes.front();
    // isHidden can also end the run, and it reads the tile's hit mark, so it has to come before
    // the reset below.
    if (isHidden(*lowest.obj, lowest.rec)) {
        lowest.rec->reset();
        trackNotes.erase(trackNotes.begin());
        noteObjectPool.push(lowest);
        ++noteObjectCount;
        isEndSong = trackNotes.empty();
        mAudio->CheckSpawnNext();
    }

    auto firstUnhit =
        std::find_if(trackNotes.begin(), trackNotes.end(), [](const MyRectObj& e) { return !e.rec->isHit; });
    if (firstUnhit == trackNotes.end()) return;
    if (mAudio->canStopMusic() && firstUnhit->obj->transform().position().y + defaultHeight < -1.3f && canPauseMusic) {
        mAudio->setMinVolumeIfNeeded();
    }
}

bool RectangleControl::isHidden(engine::Object& obj, Rectangle* rec) {
    if (obj.transform().position().y + defaultHeight >= -camera().orthographicSize) return false;
    if (rec != nullptr && !isGameOver(rec)) rec->reset();
    return true;
}

void RectangleControl::clearBottomNotes() {
    const float bottom = -camera().orthographicSize;
    for (std::size_t idx = 0; idx < trackNotes.size();) {
        const MyRectObj entry = trackNotes[idx];
        // Takes tiles with less than a third of their height showing, without counting a miss.
        // With height 3 and bottom -5, a tile goes below y -7, while isHidden would wait until -8.
        if (entry.obj->transform().position().y + defaultHeight - defaultHeight / 3 < bottom) {
            entry.rec->reset();
            entry.rec->resetPosition();
            // The index stays put after an erase, because the next tile has moved into this slot.
            trackNotes.erase(trackNotes.begin() + static_cast<std::ptrdiff_t>(idx));
            noteObjectPool.push(entry);
            ++noteObjectCount;
        } else {
            ++idx;
        }
    }
}

void RectangleControl::setPositionCircleGlow(engine::Vec3 position) {
    if (circleGlow != nullptr) circleGlow->transform().setPosition(position);
    if (emptyGlowCircle != nullptr) emptyGlowCircle->transform().setPosition(position);
}

void RectangleControl::resetPositionCircleGlow() { setPositionCircleGlow(glowParking); }

}  // namespace keyfall::gameplay
