/*
 * Adds the player's own rows to the settings column: volumes, lane keys, timing and controls.
 * buildPlayerSettings calls the row builders in turn, and since they share one `top`, the order of
 * the calls is the order on the screen. Each builder makes a card with settingsRow, puts buttons
 * on it and registers them in screen.settingButtons. The clicks work through GameStats, a
 * LaneKeyBinder, the timing screen or the controls sheet. screen.timing must be set beforehand.
 */
#include <functional>
#include <string>

#include "app/program/player_volumes.h"
#include "app/scenes/controls_sheet.h"
#include "app/scenes/menu/lane_key_binder.h"
#include "app/scenes/menu/menu_look.h"
#include "app/scenes/menu/menu_parts.h"
#include "catalog/game_stats.h"
#include "menu/launcher/menu_wrapper.h"
#include "platform/audio/mixer/mixer.h"
#include "platform/engine/engine.h"
#include "platform/engine/ui/widgets/text.h"
#include "timing/timing_screen.h"

namespace keyfall::app::menu_parts {

using catalog::GameStats;
using engine::Object;
using namespace widgets;
namespace look = menu_look;

namespace {

constexpr int volumeStep = 10;

// Describes one volume by its texts, icon and a pair of accessors, so that volumeRow can serve
// different volumes with the same code.
struct VolumeSetting {
    const char* name;
    const char* title;
    ui::Sprite icon;
    std::function<int()> get;
    std::function<void(int)> set;
};

void volumeRow(Object& panel, MenuScreen& screen, menu::MenuWrapper& launcher, const VolumeSetting& setting,
               float& top) {
    SettingsRow row = settingsRow(panel, std::string(setting.name) + "Volume", "", setting.icon, top,
                                  {.anchor = {0, 0.5f}, .position = {400, 0}, .size = {440, 80}});
    ui::Text& label = row.label;
    // `setting` is captured by value because the array it comes from is gone once the panel is
    // built, while the clicks come later. The label is captured by reference and must outlive the
    // buttons. A stored 70 shows as "Music 70%".
    const auto show = [&label, setting] {
        label.text = std::string(setting.title) + " " + std::to_string(setting.get()) + "%";
    };
    show();
    // The order matters: applyPlayerVolumes receives only the mixer, not the new number, so the
    // value has to be stored first. The label then reads it back through `get` instead of showing
    // the computed sum.
    const auto step = [&launcher, setting, show](int by) {
        setting.set(setting.get() + by);
        applyPlayerVolumes(launcher.engine().services().get<audio::Mixer>());
        show();
    };
    // The keys join the setting's name and the direction, as in "musicDown" and "effectsUp".
    screen.settingButtons[std::string(setting.name) + "Down"] =
        &menuButton(row.card, "Down", "-", {.anchor = {1, 0.5f}, .position = {-250, 0}, .size = {130, 96}},
                    look::accent, [step] { step(-volumeStep); });
    screen.settingButtons[std::string(setting.name) + "Up"] =
        &menuButton(row.card, "Up", "+", {.anchor = {1, 0.5f}, .position = {-90, 0}, .size = {130, 96}}, look::accent,
                    [step] { step(volumeStep); });
}

void laneKeysRow(Object& panel, MenuScreen& screen, float& top) {
    SettingsRow row = settingsRow(panel, "LaneKeys", "Keys", {ui::ImageShape::Keyboard, look::accent}, top,
                                  {.anchor = {0, 0.5f}, .position = {260, 0}, .size = {160, 80}});
    auto& binder = row.card.addComponent<LaneKeyBinder>();
    screen.laneKeys = &binder;
    for (int lane = 0; lane < 4; ++lane) {
        // The caps' centres lie at -620, -508, -396 and -284 from the card's right edge. A step of
        // 112 leaves 12 between caps 100 wide, and the last one ends at -234, before the reset
        // button's left edge at -200.
        ui::Button& cap =
            menuButton(row.card, "Lane" + std::to_string(lane), "",
                       {.anchor = {1, 0.5f}, .position = {-620 + 112 * static_cast<float>(lane), 0}, .size = {100, 96}},
                       look::bar, [&binder, lane] { binder.choose(lane); });
        // The cap is made with an empty label, and the binder is given that text. The lookup
        // depends on menuButton naming its text object "Label"; the result is dereferenced without
        // a check.
        binder.caps[static_cast<std::size_t>(lane)] = cap.object().find("Label")->getComponent<ui::Text>();
        screen.settingButtons["laneKey" + std::to_string(lane)] = &cap;
    }
    screen.settingButtons["resetKeys"] =
        &menuButton(row.card, "Reset", "Reset", {.anchor = {1, 0.5f}, .position = {-110, 0}, .size = {180, 96}},
                    look::quiet, [&binder] { binder.reset(); });
    // The status line belongs to the panel, not the card, and fills the 60 below the row. If `top`
    // is -1200 here, the line is centred at -1230 and the next row starts at -1260.
    ui::Text& status = text(panel, "LaneKeyStatus", "",
                            {.anchor = {0.5f, 1}, .position = {0, top - 30}, .size = {980, 60}}, 38, look::quiet);
    binder.status = &status;
    top -= 60;
}

void timingRow(Object& panel, MenuScreen& screen, float& top) {
    SettingsRow row = settingsRow(panel, "Timing", "", {ui::ImageShape::Stopwatch, look::accent}, top,
                                  {.anchor = {0, 0.5f}, .position = {400, 0}, .size = {440, 80}});
    timing::TimingScreen& timing = *screen.timing;
    // The timing screen keeps a pointer to this row's label, so the label must outlive its use
    // there; the line below gives it its first text.
    timing.settingsLabel = &row.label;
    row.label.text = timing::timingRowText(GameStats::getAudioOffsetMs());
    screen.settingButtons["timing"] =
        &menuButton(row.card, "Open", "Timing", {.anchor = {1, 0.5f}, .position = {-170, 0}, .size = {290, 96}},
                    look::accent, [&timing] { timing.open(); });
}

void controlsRow(Object& panel, MenuScreen& screen, menu::MenuWrapper& launcher, float& top) {
    SettingsRow row = settingsRow(panel, "Controls", "Controls", {ui::ImageShape::Keyboard, look::accent}, top,
                                  {.anchor = {0, 0.5f}, .position = {400, 0}, .size = {440, 80}});
    // The sheet is looked up at click time, so it need not exist while the menu is being built. If
    // the scene has none, the click does nothing.
    screen.settingButtons["controls"] =
        &menuButton(row.card, "Open", "Show", {.anchor = {1, 0.5f}, .position = {-170, 0}, .size = {290, 96}},
                    look::accent, [&launcher] {
                        if (auto* sheet = launcher.engine().scene().findComponent<ControlsSheet>()) sheet->show();
                    });
}

}  // namespace

// `top` is a copy here: the rows below move it down among themselves, and the caller's value stays
// as it was.
void buildPlayerSettings(Object& panel, MenuScreen& screen, menu::MenuWrapper& launcher, float top) {
    const VolumeSetting volumes[] = {
        {"music", "Music", look::soundOn, GameStats::getMusicVolume, GameStats::setMusicVolume},
        {"effects", "Effects", look::note, GameStats::getEffectsVolume, GameStats::setEffectsVolume},
    };
    for (const VolumeSetting& volume : volumes) volumeRow(panel, screen, launcher, volume, top);
    laneKeysRow(panel, screen, top);
    timingRow(panel, screen, top);
    controlsRow(panel, screen, launcher, top);
}

}  // namespace keyfall::app::menu_parts
