/*
 * Lets the player give a lane another key. choose() marks a lane as waiting, update() then looks
 * for a key press on each call, and bind() tries to store the key and reports the result. The
 * shared state is waiting_, the lane's index, or -1 when no key is awaited.
 */
#include "app/lane_key_binder.h"

#include <algorithm>
#include <string>

#include "catalog/game_stats.h"
#include "gameplay/lane_keys.h"
#include "platform/engine/input.h"
#include "platform/engine/ui/text.h"

namespace keyfall::app {

namespace {

using catalog::GameStats;

std::string laneName(int lane) { return "lane " + std::to_string(lane + 1); }

}  // namespace

void LaneKeyBinder::start() { showCaps(); }

void LaneKeyBinder::choose(int lane) {
    // Choosing the waiting lane again cancels: with 2 waiting, choose(2) gives -1, while choose(0)
    // moves the wait to lane 0.
    waiting_ = waiting_ == lane ? -1 : lane;
    if (status) status->text = waiting_ < 0 ? "" : "Press the key for " + laneName(waiting_);
    showCaps();
}

void LaneKeyBinder::reset() {
    GameStats::resetLaneKeys();
    waiting_ = -1;
    if (status) status->text = "Lane keys reset to D F J K";
    showCaps();
}

void LaneKeyBinder::update() {
    if (waiting_ < 0) return;
    for (int code = '0'; code <= 'z'; ++code) {
        if (GameStats::isBindableLaneKey(code) && input().keyDown(static_cast<engine::Key>(code))) {
            bind(code);
            // One key for each request: if two go down in the same frame, the lower code wins.
            return;
        }
    }
}

void LaneKeyBinder::bind(int key) {
    const int lane = waiting_;
    // Cleared before the outcome is known, so a refused key also ends the wait and the "?" goes
    // from the cap.
    waiting_ = -1;
    const std::string name = gameplay::LaneKeys::keyName(key);
    if (GameStats::bindLaneKey(lane, key)) {
        if (status) status->text = name + " now taps " + laneName(lane);
    } else {
        const GameStats::LaneKeyCodes keys = GameStats::getLaneKeys();
        const auto holder = static_cast<int>(std::find(keys.begin(), keys.end(), key) - keys.begin());
        if (status) status->text = name + " is already the key of " + laneName(holder);
    }
    showCaps();
}

void LaneKeyBinder::showCaps() {
    for (int lane = 0; lane < static_cast<int>(caps.size()); ++lane) {
        ui::Text* cap = caps[static_cast<std::size_t>(lane)];
        if (cap) cap->text = lane == waiting_ ? "?" : gameplay::LaneKeys::label(lane);
    }
}

}  // namespace keyfall::app
