#include "gameplay/field/lane_keys.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

#include "catalog/game_stats.h"
#include "gameplay/field/rectangle_control.h"
#include "gameplay/field/rectangle_parent.h"
#include "platform/engine/drawing/camera.h"
#include "platform/engine/drawing/sprite_renderer.h"
#include "platform/engine/input/input.h"
#include "platform/engine/objects/object.h"

namespace keyfall::gameplay {

namespace {

// Finger ids of key taps, clear of the ids real fingers get.
constexpr int keyFingerBase = 100;

using engine::Key;

// The other keys of each lane, each unless the player bound it to a lane: a digit, and a gamepad's face
// button and d-pad in the order they sit from left to right (left, bottom, top, right).
constexpr std::array<std::array<Key, 3>, 4> otherKeys{{
    {Key::Num1, Key::PadX, Key::PadLeft},
    {Key::Num2, Key::PadA, Key::PadDown},
    {Key::Num3, Key::PadY, Key::PadUp},
    {Key::Num4, Key::PadB, Key::PadRight},
}};

std::string padKeyName(Key key) {
    switch (key) {
        case Key::PadA: return "(A)";
        case Key::PadB: return "(B)";
        case Key::PadX: return "(X)";
        case Key::PadY: return "(Y)";
        case Key::PadUp: return "\u2191";
        case Key::PadDown: return "\u2193";
        case Key::PadLeft: return "\u2190";
        case Key::PadRight: return "\u2192";
        default: return "";
    }
}

}  // namespace

std::string LaneKeys::keyName(std::int32_t key) {
    if (std::string pad = padKeyName(static_cast<Key>(key)); !pad.empty()) return pad;
    return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(key))));
}

std::string LaneKeys::label(int lane) {
    return keyName(catalog::GameStats::getLaneKeys()[static_cast<std::size_t>(std::clamp(lane, 0, 3))]);
}

std::array<std::vector<std::int32_t>, 4> LaneKeys::boundKeys() {
    const catalog::GameStats::LaneKeyCodes bound = catalog::GameStats::getLaneKeys();
    std::array<std::vector<std::int32_t>, 4> keys{};
    for (std::size_t lane = 0; lane < keys.size(); ++lane) {
        keys[lane] = {bound[lane]};
        for (Key other : otherKeys[lane]) {
            const auto code = static_cast<std::int32_t>(other);
            if (std::find(bound.begin(), bound.end(), code) == bound.end()) keys[lane].push_back(code);
        }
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
        if (std::any_of(keys.begin(), keys.end(),
                        [&](std::int32_t key) { return input().keyDown(static_cast<Key>(key)); }))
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
