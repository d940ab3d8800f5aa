/*
 * Builds an overlay that lists the controls, and opens and closes it. The tree is made once,
 * hidden, and the component sits on the canvas object, which stays active while the sheet under it
 * is switched off. Opening refreshes the lane keys, pauses a run and disables the menu's back
 * handler; closing records the frame number. That number lets other components leave the closing
 * key press alone and puts off the back handler's return until a later frame.
 */
#include "app/scenes/controls_sheet.h"

#include <algorithm>
#include <string>
#include <utility>

#include "app/scenes/canvas_fit.h"
#include "app/scenes/play_field/pause_overlay.h"
#include "app/scenes/scene_widgets.h"
#include "gameplay/field/lane_keys.h"
#include "menu/screens/screen_controllers.h"
#include "platform/engine/engine.h"
#include "platform/engine/input/input.h"
#include "platform/engine/time/time.h"
#include "platform/engine/ui/layout/canvas.h"

namespace keyfall::app {

using namespace widgets;
using engine::Key;
using engine::Object;

std::string ControlsSheet::laneKeysText() {
    const auto keys = gameplay::LaneKeys::boundKeys();
    std::string first;
    std::string second;
    bool secondKeys = false;
    for (std::size_t lane = 0; lane < keys.size(); ++lane) {
        const std::string space = lane == 0 ? "" : " ";
        const auto digit = static_cast<std::int32_t>('1' + lane);
        // Each lane must have at least one key, since the first is read unchecked and the search
        // starts after it. With D first and 1 after it, lane 0 adds "D" and "1"; with 1 itself
        // first, it adds "1" and "-".
        const bool digitFree = std::find(keys[lane].begin() + 1, keys[lane].end(), digit) != keys[lane].end();
        first += space + gameplay::LaneKeys::keyName(keys[lane][0]);
        second += space + (digitFree ? gameplay::LaneKeys::keyName(digit) : "-");
        secondKeys = secondKeys || digitFree;
    }
    // One lane with its digit is enough to show the second list; lanes without theirs hold their
    // place with "-".
    return secondKeys ? first + ", or " + second : first;
}

void ControlsSheet::show() {
    if (open_) return;
    open_ = true;
    laneKeys->text = laneKeysText();
    sheet->setActive(true);
    // A run does not go on under the sheet.
    if (auto* overlay = engine().scene().findComponent<PauseOverlay>()) overlay->pause();
    auto* back = engine().scene().findComponent<menu::HandleBackButtonUtils>();
    // A handler that is already disabled is not taken over, so closing the sheet does not switch
    // on what something else switched off. If the sheet reopens before the handler was given back,
    // heldBack_ still points to it from the first time.
    if (back != nullptr && back->enabled()) {
        back->setEnabled(false);
        heldBack_ = back;
    }
}

void ControlsSheet::hide() {
    if (!open_) return;
    open_ = false;
    closedFrame_ = time().frameCount();
    sheet->setActive(false);
}

bool ControlsSheet::takesKeys(const engine::Component& asker) {
    const auto* sheet = asker.engine().scene().findComponent<ControlsSheet>();
    // The closing frame counts too, because a component that updates after the sheet in that frame
    // still sees the same Escape or F1 press.
    return sheet != nullptr && (sheet->open_ || sheet->closedFrame_ == asker.time().frameCount());
}

void ControlsSheet::update() {
    const engine::Input& in = input();
    // The menu's Escape comes back once the frame that closed the sheet is over.
    if (!open_ && heldBack_ != nullptr && time().frameCount() > closedFrame_) {
        // Clearing the pointer in the same step makes this happen once per closing.
        std::exchange(heldBack_, nullptr)->setEnabled(true);
    }
    if (!open_) {
        // The return below keeps the F1 press that opened the sheet from also closing it in the
        // same update.
        if (in.keyDown(Key::F1)) show();
        return;
    }
    if (in.keyDown(Key::F1) || in.keyDown(Key::Escape)) hide();
}

namespace {

struct Control {
    const char* what;
    const char* keys;
};

constexpr Control controls[] = {
    {"Start a song", "a lane key, or click Start"},
    {"Gamepad lanes", "X A Y B, or the d-pad"},
    {"Pause", "P or Escape, a gamepad's Start"},
    {"Go on after a pause", "a lane key or a click, then a tap after 3 2 1"},
    {"Give up the run", "Escape while paused, or Home"},
    {"Continue after a loss", "Return or Space"},
    {"Refuse the continue", "Escape"},
    {"Play again / home", "Return / Escape"},
    {"Full screen", "F11 or Alt+Return"},
    {"These controls", "F1"},
};

}  // namespace

ControlsSheet& buildControlsSheet(Object& root) {
    Object& canvasObject = child(root, "ControlsCanvas");
    canvasObject.addComponent<ui::Canvas>().sortingOrder = 9;
    canvasObject.addComponent<CanvasFit>();
    auto& controlsSheet = canvasObject.addComponent<ControlsSheet>();

    Object& sheet = fill(canvasObject, "Controls");
    sheet.addComponent<ui::Image>().color = palette::shade;
    sheet.addComponent<ui::Button>().onClick.addListener([&controlsSheet] { controlsSheet.hide(); });
    constexpr float rowHeight = 118;
    constexpr int rows = 1 + static_cast<int>(std::size(controls));
    // The ten controls and the lane row make 11 rows, so the card is 118 * 11 + 300 = 1598 high.
    // The rows then start at y = 799 - 90 - 150 = 559 and leave y at -739, above the card's lower
    // edge at -799.
    const float cardHeight = rowHeight * static_cast<float>(rows) + 300;
    Object& card = element(sheet, "Card", {.size = {1000, cardHeight}});
    image(card, "Back", {.size = {1000, cardHeight}}, ui::ImageShape::RoundedRect, engine::colors::white).cornerRadius =
        50;
    float y = cardHeight * 0.5f - 90;
    text(card, "Title", "Controls", {.position = {0, y}, .size = {900, 110}}, 80, engine::colors::black, true);
    y -= 150;
    // Places a row at the current y and moves y down for the next one, so the order of the calls
    // is the order on the card. It returns the right-hand text for a caller that fills it later.
    const auto row = [&card, &y](const std::string& name, const std::string& what, const std::string& keys) {
        ui::Text& left = text(card, name + "What", what, {.position = {-235, y}, .size = {430, 100}}, 36,
                              engine::colors::black, true);
        left.horizontalAlign = engine::HorizontalAlign::Left;
        left.wrap = true;
        ui::Text& right =
            text(card, name + "Keys", keys, {.position = {235, y}, .size = {450, 100}}, 36, palette::caption);
        right.horizontalAlign = engine::HorizontalAlign::Left;
        right.wrap = true;
        y -= rowHeight;
        return &right;
    };
    // Left empty here because the bindings can change; show() writes the text at each opening.
    controlsSheet.laneKeys = row("Lanes", "Lanes 1 to 4", "");
    int index = 0;
    for (const Control& control : controls) row("Row" + std::to_string(index++), control.what, control.keys);
    text(card, "Close", "F1, Escape or a click closes", {.position = {0, y + 20}, .size = {900, 60}}, 34,
         palette::caption);
    sheet.setActive(false);
    controlsSheet.sheet = &sheet;
    return controlsSheet;
}

}  // namespace keyfall::app
