/*
 * Turns new touches into hits or a lost run, and tracks which finger holds which rectangle.
 * judgeTouches first looks for a tile in rectanglesExtra under a widened box; a hit scores, leaves
 * a marker behind and is graded by height. A touch that finds none is compared with the markers
 * and the rows in trackNotes, and may end the run through gameover. The dictionary filled by
 * captureTouch is separate: later phases of a touch are matched against it until touchUp removes
 * the finger.
 */
#include <algorithm>

#include "gameplay/field/rectangle_control.h"
#include "gameplay/song/music_game_controller.h"
#include "platform/engine/drawing/camera.h"
#include "platform/engine/drawing/sprite_renderer.h"
#include "platform/engine/engine.h"
#include "platform/engine/objects/object.h"

namespace keyfall::gameplay {

// Returns true only when a new touch hits no tile, would count as a wrong tap, and the run has
// already ended. Ending the run in this call does not by itself give true.
bool RectangleControl::judgeTouches() {
    engine::Input& in = input();
    const int n = std::max(in.touchCount(), 1);
    for (int i = 0; i < n; ++i) {
        // A held mouse without a touch of its own judges nothing.
        if (i >= in.touchCount()) break;
        const engine::Touch touch = in.touch(i);
        const std::size_t count = rectanglesExtra.size();
        if (touch.phase != engine::TouchPhase::Began) continue;
        const engine::Vec3 world = camera().screenToWorldPoint({touch.position.x, touch.position.y, 0});
        const engine::Vec2 p{world.x, world.y};

        std::size_t k = 0;
        for (; k < count && k < rectanglesExtra.size(); ++k) {
            const engine::Vec3 t = rectanglesExtra[k].obj->transform().position();
            // Tiles are tried in the order they were placed, so where two widened boxes overlap,
            // the earlier tile takes the touch.
            if (isCollisionExtra(p, {t.x, t.y}, extraSpaceCheck, rectanglesExtra[k].rec->heightRecInWorld)) break;
        }
        if (k < count && k < rectanglesExtra.size()) {
            const MyRectObj hit = rectanglesExtra[k];
            mAudio->resume();
            if (hit.rec->isHit) continue;
            hit.rec->isHit = true;
            const engine::Vec3 position = hit.obj->transform().position();
            // Markers are reused in a ring of four, indexes 0 to 3, so transparentRecs needs at
            // least four entries.
            engine::Object& marker = *transparentRecs[static_cast<std::size_t>(currentTransparentPos)];
            marker.transform().setPosition(position);
            marker.transform().localScale = {scaleX, scaleY, 0};
            ++currentTransparentPos;
            // Only x changes: the tile stays in trackNotes, and isHidden can still recycle it by
            // its height. Marker and timing use the position copied before this move.
            hit.obj->transform().setPosition({position.x - 40, position.y, position.z});
            // Removal from this list keeps a second touch from scoring the same tile.
            rectanglesExtra.erase(rectanglesExtra.begin() + static_cast<std::ptrdiff_t>(k));
            initScore(1);
            if (currentTransparentPos > 3) currentTransparentPos = 0;
            calculateTimingAndShowText(position);
            continue;
        }

        if (!in.pointerDown() || !canPauseMusic) continue;
        const std::size_t tiles = trackNotes.size();
        const std::size_t markers = std::min<std::size_t>(tiles, transparentRecs.size());
        if (isGameOverAlready) return true;
        const engine::Vec3 s = referenceSize();
        engine::Object* found = nullptr;
        Rectangle* foundRec = nullptr;
        for (std::size_t idx = 0; idx < tiles; ++idx) {
            const MyRectObj& entry = trackNotes[idx];
            if (idx < markers) {
                const engine::Transform& marker = transparentRecs[idx]->transform();
                const engine::Vec3 q = marker.position();
                const float h = s.y * marker.localScale.y;
                // A tap on the marker of a tile just hit is forgiven, and the search stops without
                // ending the run.
                if (isCollision(p, {q.x, q.y}, 0, h)) break;
            }
            const engine::Vec3 t = entry.obj->transform().position();
            if (t.y < p.y && p.y < t.y + entry.rec->heightRecInWorld) {
                found = entry.obj;
                foundRec = entry.rec;
            }
            // Wrong taps are judged only after the markers have been checked. With four markers
            // and seven tiles, indexes 0 to 3 just note a matching row, and index 4 is the first
            // that can end the run.
            if (idx >= markers && found != nullptr) {
                // Snaps the tap to its lane: on a field 8 wide with tiles 2 wide, x 1.5 gives 5.5
                // / 2, cut to lane 2, whose left edge is 2 * 2 - 4 = 0.
                const int lane = static_cast<int>((p.x + worldWidth * 0.5f) / defaultWidth);
                errorRec->transform().setPosition(
                    {defaultWidth * static_cast<float>(lane) - worldWidth * 0.5f, found->transform().position().y, 0});
                errorRec->transform().localScale = {defaultWidth / s.x, foundRec->heightRecInWorld / s.y, 0};
                if (!isGameOverAlready) {
                    // The height is saved before gameover, so that a continue knows where to slide
                    // the field.
                    captureMissedPosition(foundRec);
                    isGameOverAlready = true;
                    gameover(true);
                }
                break;
            }
        }
    }
    return false;
}

namespace {

// A tile's box holds its left and bottom edges and leaves out its right and top edges.
bool inHalfOpen(float value, float from, float to) { return from <= value && value < to; }

}  // namespace

// Here delta moves the whole box up without changing its size, whereas isCollisionExtra stretches
// the top edge.
bool RectangleControl::isCollision(engine::Vec2 mouseCache, engine::Vec2 position, float delta, float heightRec) const {
    return inHalfOpen(mouseCache.x, position.x, position.x + defaultWidth) &&
           isCollisionY(mouseCache, position, delta, heightRec);
}

bool RectangleControl::isCollisionY(engine::Vec2 mouseCache, engine::Vec2 position, float delta,
                                    float heightRec) const {
    return inHalfOpen(mouseCache.y, position.y + delta, position.y + heightRec + delta);
}

bool RectangleControl::isCollisionExtra(engine::Vec2 mouseCache, engine::Vec2 position, float delta,
                                        float heightRec) const {
    // Reaches five deltas above the tile's top edge and nothing below its bottom edge.
    return inHalfOpen(mouseCache.x, position.x, position.x + defaultWidth) &&
           inHalfOpen(mouseCache.y, position.y, position.y + heightRec + 5 * delta);
}

// Grades the tile's own height at the moment of the hit, not the point touched. With h 2 and yw 1,
// the window is 0.5 to 2.1 on the first lap, and its top drops by 0.1 with each lap finished. Both
// limits are excluded.
void RectangleControl::calculateTimingAndShowText(engine::Vec3 hitPoint) {
    const float h = defaultHeight;
    const float yw = defaultRecYInWorldPoint;
    const int lapsAhead = 1 - flagShouldIncreaseCrown;
    const float upper = static_cast<float>(lapsAhead) * 0.1f + (h - yw + h * 0.5f);
    const float lower = h - yw - h * 0.25f;
    if (lower < hitPoint.y && hitPoint.y < upper) {
        animatePerfectText();
    } else {
        animateAmazeText();
    }
}

bool RectangleControl::captureTouch(Rectangle* rec, const engine::Touch& touch, bool) {
    if (touch.phase != engine::TouchPhase::Began) return false;
    // A finger id seen again replaces its old entry. The map holds plain pointers, so a rectangle
    // must stay alive while a finger is mapped to it.
    dictionary[touch.fingerId] = rec;
    return true;
}

Rectangle* RectangleControl::getRectangleBaseFingerId(int fingerId) const {
    auto it = dictionary.find(fingerId);
    return it == dictionary.end() ? nullptr : it->second;
}

bool RectangleControl::shouldIgnoreThisTouch(Rectangle* recScript, const engine::Touch& touch) const {
    Rectangle* r = getRectangleBaseFingerId(touch.fingerId);
    // A finger with no entry is ignored too, as its start was not captured.
    if (r == nullptr) return true;
    return r != recScript;
}

bool RectangleControl::touchUp(const engine::Touch& touch) {
    if (touch.phase != engine::TouchPhase::Ended && touch.phase != engine::TouchPhase::Canceled) return false;
    auto it = dictionary.find(touch.fingerId);
    if (it == dictionary.end()) return false;
    // The glow is parked before the entry goes, because the type test needs the stored rectangle.
    // True is returned only for a tracked finger that was lifted or cancelled.
    if (dynamic_cast<LongRectangle*>(it->second) != nullptr) resetPositionCircleGlow();
    dictionary.erase(it);
    return true;
}

}  // namespace keyfall::gameplay
