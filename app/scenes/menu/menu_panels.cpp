/*
 * Builds the search and settings panels and connects their widgets to the controllers behind them.
 * buildSearchPanel puts a SongSearching on its panel and gives it the input field, the list and
 * the empty notice. buildSettingsPanel adds a ButtonMenuController and stacks a settingsRow for
 * each entry, with a running `top` that moves down past each one. That `top` then goes to
 * buildPlayerSettings, so its rows continue the same column.
 */
#include <cstdint>
#include <string>
#include <string_view>

#include "app/scenes/menu/menu_look.h"
#include "app/scenes/menu/menu_parts.h"
#include "app/scenes/menu/song_row_template.h"
#include "catalog/game_stats.h"
#include "menu/launcher/menu_wrapper.h"
#include "menu/screens/button_menu_controller.h"
#include "menu/song_list/song_searching.h"
#include "platform/engine/ui/layout/rect_transform.h"
#include "platform/engine/ui/lists/loop_vertical_list.h"
#include "platform/engine/ui/widgets/button.h"
#include "platform/engine/ui/widgets/image.h"
#include "platform/engine/ui/widgets/input_field.h"

namespace keyfall::app::menu_parts {

using engine::Object;
using namespace widgets;
namespace look = menu_look;

namespace {

constexpr float searchBoxHeight = 140;
// The search panel's margin inside the content, which the wheel still reaches.
constexpr float searchMargin = 24;

// An amount of 5 and "diamonds" give "Watch a video: +5 diamonds".
std::string videoOffer(std::int64_t amount, std::string_view what) {
    return "Watch a video: +" + std::to_string(amount) + " " + std::string(what);
}

ui::InputField& searchBox(Object& panel) {
    Object& box = stretched(panel, "SearchBox", {0, 1}, {1, 1}, {0, -searchBoxHeight}, {0, 0});
    ui::Image& back = box.addComponent<ui::Image>();
    back.shape = ui::ImageShape::RoundedRect;
    back.cornerRadius = 40;
    back.color = look::card;
    image(box, "Magnifier", {.anchor = {0, 0.5f}, .position = {70, 0}, .size = {64, 64}}, ui::ImageShape::Search,
          look::quiet);
    // The typed text and the hint share this layout, so the hint sits exactly where typing will
    // appear. Centred at 560 and 860 wide, it starts at 130, clear of the magnifier, which ends at
    // 102.
    Layout field{.anchor = {0, 0.5f}, .position = {560, 0}, .size = {860, 100}};
    ui::Text& typed = text(box, "Text", "", field, 50, look::ink);
    typed.horizontalAlign = engine::HorizontalAlign::Left;
    ui::Text& hint = text(box, "Placeholder", "Search songs", field, 50, look::quiet);
    hint.horizontalAlign = engine::HorizontalAlign::Left;
    auto& input = box.addComponent<ui::InputField>();
    input.textComponent = &typed;
    input.placeholder = &hint;
    input.characterLimit = 80;
    return input;
}

}  // namespace

void buildSearchPanel(Object& panel, MenuScreen& screen) {
    auto& search = panel.addComponent<menu::SongSearching>();
    search.canvasController = screen.canvas;
    search.tmpInput = &searchBox(panel);
    screen.searchBox = search.tmpInput;

    // The results start 164 below the panel's top: 140 for the search box and a gap of 24.
    Object& results = stretched(panel, "Results", {0, 0}, {1, 1}, {0, 0}, {0, -searchBoxHeight - 24});
    // The list stops 36 short of the right edge, which leaves room for the scrollbar beside it.
    Object& viewport = stretched(results, "SearchList", {0, 0}, {1, 1}, {0, 0}, {-36, 0});
    auto& list = viewport.addComponent<ui::LoopVerticalList>();
    list.rowTemplate = songRowTemplate(true);
    list.rowHeight = songRowHeight;
    list.spacing = songRowSpacing;
    // Given in whole row strides, so a wheel line still covers the same number of rows if the row
    // height or spacing changes.
    list.scrollSensitivity = songRowsPerWheelLine * (songRowHeight + songRowSpacing);
    list.wheelGlide = songListWheelGlide;
    // The negative lower and positive upper offsets push this area 24 past the results on the
    // left, right and bottom. The top offset stays 0, so it does not grow towards the search box.
    list.wheelArea =
        &stretched(results, "WheelArea", {0, 0}, {1, 1}, {-searchMargin, -searchMargin}, {searchMargin, 0});
    list.scrollbar = &scrollbarBeside(results);
    search.listview = &list;
    screen.searchList = &list;
    screen.search = &search;

    Object& empty = element(results, "EmptyNotice", {.anchor = {0.5f, 0.75f}, .size = {900, 200}});
    text(empty, "Title", "No songs found", {.position = {0, 40}, .size = {900, 90}}, 56, look::ink, true);
    text(empty, "Hint", "Try another part of the title.", {.position = {0, -50}, .size = {900, 70}}, 40, look::quiet);
    // Hidden from the start; the pointer given to `search` below lets that component reach the
    // notice.
    empty.setActive(false);
    search.emptyText = &empty;
}

void buildSettingsPanel(Object& panel, MenuScreen& screen, menu::MenuWrapper& launcher) {
    auto& buttons = panel.addComponent<menu::ButtonMenuController>();
    buttons.soundOnTexture = look::soundOn;
    buttons.soundOffTexture = look::soundOff;
    screen.settings = &buttons;
    launcher.buttonMenuController = &buttons;

    struct Entry {
        const char* name;
        std::string label;
        ui::Sprite icon;
        std::function<void()> action;
    };
    // The actions capture these references, which name the component and the launcher themselves
    // rather than locals. Both must live as long as the buttons.
    menu::ButtonMenuController& b = buttons;
    menu::MenuWrapper& l = launcher;
    const Entry entries[] = {
        {"sound", "Sound", look::soundOn, [&b] { b.toggleSoundBtn(); }},
        {"videoDiamonds", videoOffer(catalog::GameStats::videoRewardDiamonds, "diamonds"), look::diamond,
         [&l] { l.requestDiamondByViewingVideoAds(); }},
        {"videoPoints", videoOffer(catalog::GameStats::videoRewardPoints, "points"), look::note,
         [&l] { l.requestPointByViewingVideoAds(); }},
        {"rate", "Rate us", look::starLit, [&b] { b.rateUs(); }},
        {"feedback", "Send feedback", {ui::ImageShape::Mail, look::quiet}, [&b] { b.feedback(); }},
        {"battle", "Battle", {ui::ImageShape::Crown, look::noteRed}, [&b] { b.showBattleScene(); }},
        {"profile", "Profile", {ui::ImageShape::Home, look::accent}, [&b] { b.updateProfile(); }},
    };
    // Measured from the panel's top edge and negative downwards. Each row takes 110 plus a gap of
    // 10, so the seven entries leave it at -840.
    float top = 0;
    for (const Entry& entry : entries) {
        SettingsRow row = settingsRow(panel, std::string(entry.name) + "Button", entry.label, entry.icon, top);
        auto& pressable = row.card.addComponent<ui::Button>();
        // Each button gets two listeners: this shared one and the entry's own action.
        pressable.onClick.addListener([&b] { b.playNotesClick(); });
        pressable.onClick.addListener(entry.action);
        screen.settingButtons[entry.name] = &pressable;
        // The string_view makes this compare characters, not pointers. Only the sound row hands
        // its icon and a state text to the controller.
        if (std::string_view(entry.name) == "sound") {
            buttons.toggleSound = &row.icon;
            ui::Text& state =
                text(row.card, "State", "", {.anchor = {1, 0.5f}, .position = {-110, 0}, .size = {160, 80}}, 46,
                     look::accent, true);
            state.horizontalAlign = engine::HorizontalAlign::Right;
            buttons.soundStateText = &state;
        }
    }
    buildPlayerSettings(panel, screen, launcher, top);
}

// Places a card between top - 110 and top, then lowers the caller's `top` by 120. Starting at 0,
// the card spans -110 to 0 and the next one starts at -120. Rows that carry buttons pass their own
// `labelAt` to keep the label clear of them.
SettingsRow settingsRow(Object& panel, std::string name, std::string label, ui::Sprite icon, float& top,
                        const Layout& labelAt) {
    Object& row = stretched(panel, std::move(name), {0, 1}, {1, 1}, {0, top - settingsRowHeight}, {0, top});
    top -= settingsRowHeight + settingsRowGap;
    ui::Image& back = row.addComponent<ui::Image>();
    back.shape = ui::ImageShape::RoundedRect;
    back.cornerRadius = 30;
    back.color = look::card;
    ui::Image& shown =
        image(row, "Icon", {.anchor = {0, 0.5f}, .position = {90, 0}, .size = {70, 70}}, icon.shape, icon.color);
    // The qualified name is required: the variable `text` is already in scope in its own
    // initializer and hides the function.
    ui::Text& text = widgets::text(row, "Label", std::move(label), labelAt, 46, look::ink, true);
    text.horizontalAlign = engine::HorizontalAlign::Left;
    return {row, shown, text};
}

}  // namespace keyfall::app::menu_parts
