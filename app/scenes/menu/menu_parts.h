#pragma once

#include <functional>
#include <string>

#include "app/scenes/menu/menu_screen.h"
#include "app/scenes/scene_widgets.h"
#include "platform/engine/ui/widgets/scrollbar.h"

// The builders of the main menu's parts, each under the menu canvas.
namespace keyfall::app::menu_parts {

// A dialog over a shade: a card with a title; its content goes under the returned card.
engine::Object& dialogCard(engine::Object& canvas, std::string name, std::string title, engine::Vec2 size);
// A flat button of the menu's look.
ui::Button& menuButton(engine::Object& parent, std::string name, std::string label, const widgets::Layout& layout,
                       engine::Color color, std::function<void()> action);

void buildHeader(engine::Object& canvas, MenuScreen& screen, menu::MenuWrapper& launcher);
void buildFooter(engine::Object& canvas, MenuScreen& screen, menu::MenuWrapper& launcher);
// The area between header and footer: sticky bar, song list, scrollbar and the four panels.
void buildContent(engine::Object& canvas, MenuScreen& screen, menu::MenuWrapper& launcher);
// A scrollbar along a panel's right edge, for the list beside it.
ui::Scrollbar& scrollbarBeside(engine::Object& panel);
void buildSearchPanel(engine::Object& panel, MenuScreen& screen);
void buildSettingsPanel(engine::Object& panel, MenuScreen& screen, menu::MenuWrapper& launcher);

// A card of the settings column: an icon and a label, placed at `top` (moved down past it).
struct SettingsRow {
    engine::Object& card;
    ui::Image& icon;
    ui::Text& label;
};
inline constexpr float settingsRowHeight = 110;
inline constexpr float settingsRowGap = 10;
inline const widgets::Layout settingsLabel{.anchor = {0, 0.5f}, .position = {560, 0}, .size = {760, 80}};
SettingsRow settingsRow(engine::Object& panel, std::string name, std::string label, ui::Sprite icon, float& top,
                        const widgets::Layout& labelAt = settingsLabel);
// The player's own settings below the column's buttons from `top`: volumes, lane keys and timing.
void buildPlayerSettings(engine::Object& panel, MenuScreen& screen, menu::MenuWrapper& launcher, float top);
void buildDialogs(engine::Object& canvas, MenuScreen& screen, menu::MenuWrapper& launcher);
// The Timing screen over the whole menu, closed.
void buildTimingScreen(engine::Object& canvas, timing::TimingScreen& timing);

}  // namespace keyfall::app::menu_parts
