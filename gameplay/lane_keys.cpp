#include "gameplay/lane_keys.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "catalog/game_stats.h"
#include "gameplay/rectangle_control.h"
#include "gameplay/rectangle_parent.h"
#include "platform/engine/camera.h"
#include "platform/engine/input.h"
#include "platform/engine/object.h"
#include "platform/engine/sprite_renderer.h"

namespace keyfall::gameplay {

namespace {

// Finger ids of key taps, clear of the ids real fingers get.
constexpr int keyFingerBase = 100;

// The second key of each lane, unless the player bound it to a lane.
constexpr std::array<std::int32_t, 4> numberKeys{'1', '2', '3', '4'};

}  // namespace

std::string LaneKeys::keyName(std::int32_t key) {
    return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(key))));
}

std::string LaneKeys::label(int lane) {
    return keyName(catalog::GameStats::getLaneKeys()[static_cast<std::size_t>(std::clamp(lane, 0, 3))]);
}

std::array<std::array<std::int32_t, 2>, 4> LaneKeys::boundKeys() {
    const catalog::GameStats::LaneKeyCodes bound = catalog::GameStats::getLaneKeys();
    std::array<std::array<std::int32_t, 2>, 4> keys{};
    for (std::size_t lane = 0; lane < keys.size(); ++lane) {
        const bool numberTaken = std::find(bound.begin(), bound.end(), numberKeys[lane]) != bound.end();
        keys[lane] = {bound[lane], numberTaken ? bound[lane] : numberKeys[lane]};
    }
    return keys;
}

void LaneKeys::start() {
    field_ = object().getComponent<RectangleControl>();
    keys_ = boundKeys();
}

void LaneKeys::update() {
    if (field_ == nullptr) return;
    for (int lane = 0; lane < 4; ++lane) {
        const auto& keys = keys_[static_cast<std::size_t>(lane)];
        if (input().keyDown(static_cast<engine::Key>(keys[0])) ||
            (keys[1] != keys[0] && input().keyDown(static_cast<engine::Key>(keys[1]))))
            tapLane(lane);
    }
}

void LaneKeys::tapLane(int lane) {
    engine::Vec3 at;
    if (!RectangleParent::isGameStart) {
        if (RectangleParent::isGameOver || !field_->btnStart->object().activeInHierarchy()) return;
        const engine::Bounds start = field_->btnStart->bounds();
        at = start.center;
    } else {
        const float x = field_->defaultWidth * (static_cast<float>(lane) + 0.5f) - field_->worldWidth * 0.5f;
        float y = (field_->defaultRecY - 0.5f) * field_->worldHeight;
        // The field's tiles, not the hit candidates: a missed tile stays a candidate after it went back
        // to the pool, and after a continue it may stand anywhere.
        const auto& tiles = field_->trackNotes;
        auto lowest = std::find_if(tiles.begin(), tiles.end(), [](const MyRectObj& t) { return !t.rec->isHit; });
        if (lowest != tiles.end()) y = lowest->obj->transform().position().y + lowest->rec->heightRecInWorld * 0.5f;
        at = {x, y, 0};
    }
    const engine::Vec3 screen = camera().worldToScreenPoint(at);
    // Only what a finger could touch: a tile off the screen is out of reach.
    const float top = static_cast<float>(camera().pixelHeight()) - 0.5f;
    input().addPress(keyFingerBase + lane, {screen.x, std::clamp(screen.y, 0.5f, top)});
}

}  // namespace keyfall::gameplay
