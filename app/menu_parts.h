#pragma once

#include <functional>
#include <string>

#include "app/menu_screen.h"
#include "app/scene_widgets.h"
#include "platform/engine/ui/scrollbar.h"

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
void buildDialogs(engine::Object& canvas, MenuScreen& screen, menu::MenuWrapper& launcher);

}  // namespace keyfall::app::menu_parts
