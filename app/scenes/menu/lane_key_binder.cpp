/*
 * Lets the player rebind the lane keys. Choosing a cap sets waiting_, and update() then looks for
 * a fresh press of a bindable key and passes it to bind(), which ends the wait whether the key is
 * stored or refused. The menu's back handler is disabled during the wait and enabled again by a
 * later update. The caps are redrawn after each of these changes.
 */
#include "app/scenes/menu/lane_key_binder.h"

#include <algorithm>
#include <string>

#include "catalog/game_stats.h"
#include "gameplay/field/lane_keys.h"
#include "platform/engine/input/input.h"
#include "platform/engine/ui/widgets/text.h"

namespace keyfall::app {

namespace {

using catalog::GameStats;

std::string laneName(int lane) { return "lane " + std::to_string(lane + 1); }

}  // namespace

void LaneKeyBinder::start() { showCaps(); }

void LaneKeyBinder::choose(int lane) {
    // With lane 1 waiting, choosing 1 again gives -1 and cancels, while choosing 2 moves the wait
    // there.
    waiting_ = waiting_ == lane ? -1 : lane;
    if (status) status->text = waiting_ < 0 ? "" : "Press the key or pad button for " + laneName(waiting_);
    holdMenuBack(waiting_ >= 0);
    showCaps();
}

void LaneKeyBinder::holdMenuBack(bool held) {
    // The menu's back quits the game; a waiting cap takes a gamepad's B as a key instead.
    if (menuBack == nullptr) return;
    if (held) {
        menuBack->setEnabled(false);
    } else {
        // This is only a request: update() carries it out, and not while a cap is waiting again.
        giveBackMenuBack_ = true;
    }
}

void LaneKeyBinder::reset() {
    GameStats::resetLaneKeys();
    // Without a wait the handler was not held here, so it is left as it is.
    if (waiting_ >= 0) holdMenuBack(false);
    waiting_ = -1;
    if (status) status->text = "Lane keys reset to D F J K";
    showCaps();
}

void LaneKeyBinder::update() {
    // A frame late, so that the press that ended the wait does not reach the menu's back as well.
    if (giveBackMenuBack_ && waiting_ < 0) {
        // The flag is set only when menuBack is not null, so the pointer is not checked again.
        menuBack->setEnabled(true);
        giveBackMenuBack_ = false;
    }
    if (waiting_ < 0) return;
    const auto lastPadKey = static_cast<int>(engine::Key::PadRight);
    // The scan goes upwards and stops at the first match, so of two keys pressed in one frame the
    // lower code wins.
    for (int code = '0'; code <= lastPadKey; ++code) {
        if (GameStats::isBindableLaneKey(code) && input().keyDown(static_cast<engine::Key>(code))) {
            bind(code);
            return;
        }
    }
    // Choosing the waiting lane a second time cancels the wait.
    if (input().keyDown(engine::Key::Escape)) choose(waiting_);
}

void LaneKeyBinder::bind(int key) {
    const int lane = waiting_;
    waiting_ = -1;
    holdMenuBack(false);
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
