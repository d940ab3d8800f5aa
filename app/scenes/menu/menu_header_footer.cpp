/*
 * Builds the bars along the canvas's top and bottom edges and hands their widgets to the objects
 * that drive them. buildHeader makes two counters and a title, then shares the counters' texts
 * with screen.header and the launcher. buildFooter makes four tabs whose clicks run a
 * CanvasController operation and then correct which icon is lit. screen.canvas must be set before
 * either call, and screen.header before buildHeader, since both are dereferenced at once.
 */
#include "app/scenes/menu/menu_look.h"
#include "app/scenes/menu/menu_parts.h"
#include "catalog/game_stats.h"
#include "menu/launcher/menu_wrapper.h"
#include "menu/screens/canvas_controller.h"
#include "menu/screens/menu_controller.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/ui/layout/rect_transform.h"
#include "platform/engine/ui/widgets/button.h"
#include "platform/engine/ui/widgets/image.h"

namespace keyfall::app::menu_parts {

using engine::Object;
using namespace widgets;
namespace look = menu_look;

namespace {

constexpr float headerHeight = 200;
constexpr float footerHeight = 190;

// A bar along the top or bottom edge of the canvas.
Object& edgeBar(Object& canvas, std::string name, bool top, float height) {
    // The two anchors share one height, so the offsets alone give the bar its thickness: the
    // header runs from -200 to 0 below the top edge, the footer from 0 to 190 above the bottom
    // edge.
    const float edge = top ? 1.0f : 0.0f;
    Object& bar =
        stretched(canvas, std::move(name), {0, edge}, {1, edge}, {0, top ? -height : 0}, {0, top ? 0 : height});
    ui::Image& background = bar.addComponent<ui::Image>();
    background.color = look::bar;
    return bar;
}

// A total in the header: its currency icon and its number, popping when it changes by a purchase.
ui::Text& counter(Object& header, const char* name, float anchorX, const ui::Sprite& icon, engine::Animator*& anim) {
    Object& group = element(header, name, {.anchor = {anchorX, 0.5f}, .size = {330, 110}});
    ui::Image& picture = image(group, "Icon", {.position = {-120, 0}, .size = {76, 76}}, icon.shape, icon.color);
    (void)picture;
    ui::Text& number = text(group, "Value", "0", {.position = {45, 0}, .size = {240, 100}}, 60, look::barText, true);
    number.horizontalAlign = engine::HorizontalAlign::Left;
    // `anim` refers to the caller's own pointer, so this assignment fills the canvas controller's
    // field directly.
    anim = &animator(group, {popClip("SlideOut", "", 0.35f)});
    return number;
}

// A footer tab: its icon, which the menu enlarges and marks pressed, and its name.
Object& tab(Object& footer, const char* name, const char* label, float anchorX, ui::ImageShape shape,
            MenuScreen& screen, std::function<void()> show) {
    Object& area = element(footer, std::string(name) + "Tab", {.anchor = {anchorX, 0.5f}, .size = {250, footerHeight}});
    ui::Image& hit = area.addComponent<ui::Image>();
    // Zero alpha lets the image span the tab's whole 250 by 190 area without drawing over the bar.
    hit.color = {0, 0, 0, 0};
    auto& pressable = area.addComponent<ui::Button>();
    pressable.onClick.addListener(std::move(show));
    // The key is the bare name, such as "home", while the object itself is called "homeTab".
    screen.tabs[name] = &pressable;
    ui::Image& icon = image(area, "Icon", {.position = {0, 22}, .size = {78, 78}}, shape, engine::colors::white);
    animator(icon.object(), {alphaClip("Pressed", "", 0.45f, 1, 0.15f), alphaClip("Normal", "", 1, 0.45f, 0.15f)});
    // The resting alpha equals the value where Pressed starts and Normal ends, so the first fade
    // begins without a jump.
    icon.color = engine::colors::white.withAlpha(0.45f);
    text(area, "Label", label, {.position = {0, -58}, .size = {240, 50}}, 32, look::barText);
    // The icon is returned rather than the tab's area, because the icon carries the animator that
    // callers look up.
    return icon.object();
}

}  // namespace

void buildHeader(Object& canvas, MenuScreen& screen, menu::MenuWrapper& launcher) {
    Object& header = edgeBar(canvas, "Header", true, headerHeight);
    menu::CanvasController& menuCanvas = *screen.canvas;
    ui::Text& score = counter(header, "Notes", 0.17f, look::note, menuCanvas.notesAnim);
    ui::Text& diamonds = counter(header, "Diamonds", 0.83f, look::diamond, menuCanvas.diamondsAnim);
    text(header, "Title", "Keyfall", {.size = {340, 100}}, 58, look::barText, true);
    // Screen and launcher point at the same two text objects, so a write through either one shows
    // in the header.
    screen.header->scoreStats = &score;
    screen.header->diamondStats = &diamonds;
    launcher.textNotes = &score;
    launcher.textDiamonds = &diamonds;
}

void buildFooter(Object& canvas, MenuScreen& screen, menu::MenuWrapper& launcher) {
    Object& footer = edgeBar(canvas, "Footer", false, footerHeight);
    menu::CanvasController& c = *screen.canvas;
    // The search tab marks the music icon pressed, as the menu has it; the footer lights the search
    // icon in its place, so that the player sees the one tab they are on.
    auto lightSearch = [&c] {
        // The toggles are read at click time through the captured controller. They are not yet set
        // when this lambda is made, and the controller must outlive the buttons.
        auto* icon = c.toggleSearch->getComponent<engine::Animator>();
        const bool shown = catalog::GameStats::isShowSearchh();
        // A trigger is sent only when the icon's clip disagrees with the state. With search shown
        // and "Pressed" already current, a second click leaves the animation alone.
        if (shown != (icon->currentClip() == "Pressed")) icon->setTrigger(shown ? "Pressed" : "Normal");
        auto* music = c.toggleMusic->getComponent<engine::Animator>();
        if (shown && music->currentClip() == "Pressed") music->setTrigger("Normal");
    };
    // Wraps an operation so that lightSearch runs after it and sees the state the operation leaves
    // behind.
    auto show = [lightSearch](menu::CanvasController& canvas, void (menu::CanvasController::*operation)()) {
        return [&canvas, operation, lightSearch] {
            (canvas.*operation)();
            lightSearch();
        };
    };
    // The anchors 0.125, 0.375, 0.625 and 0.875 are the centres of four equal quarters of the
    // footer's width.
    c.toggleHome =
        &tab(footer, "home", "Home", 0.125f, ui::ImageShape::Home, screen, show(c, &menu::CanvasController::showHome));
    c.toggleMusic = &tab(footer, "music", "My songs", 0.375f, ui::ImageShape::Music, screen,
                         show(c, &menu::CanvasController::showMusic));
    c.toggleSearch = &tab(footer, "search", "Search", 0.625f, ui::ImageShape::Search, screen,
                          show(c, &menu::CanvasController::showSearchBar));
    c.toggleSetting = &tab(footer, "settings", "Settings", 0.875f, ui::ImageShape::Gear, screen,
                           show(c, &menu::CanvasController::showSetting));
    // Home starts out lit by setting its colour to full alpha; no clip is triggered for it here.
    c.toggleHome->getComponent<ui::Image>()->color = engine::colors::white;
    // The launcher receives three animators. The search icon's is not among them; lightSearch
    // drives that one.
    launcher.toggleHome = c.toggleHome->getComponent<engine::Animator>();
    launcher.toggleMusic = c.toggleMusic->getComponent<engine::Animator>();
    launcher.toggleSetting = c.toggleSetting->getComponent<engine::Animator>();
}

}  // namespace keyfall::app::menu_parts
