/*
 * Builds the result screen as a separate object tree with its own canvas and hands the texts, icon
 * groups and buttons to a GameOverController. resultPanelTemplate() wraps the build in a closure,
 * so a new panel is made on each call. buildResultPanel() creates the controller first, then lays
 * out the column and stores a pointer for each display the controller is to fill. The texts for
 * the run start empty or at zero, and the gold icons start hidden. The buttons call back into the
 * same controller.
 */
#include "app/scenes/play_field/result_panel.h"

#include <string>

#include "app/scenes/canvas_fit.h"
#include "app/scenes/scene_widgets.h"
#include "end_of_run/game_over_controller.h"
#include "menu/launcher/menu_wrapper.h"
#include "platform/engine/ui/layout/canvas.h"

namespace keyfall::app {

namespace {

using namespace widgets;
using engine::Object;

// A group of three result icons that pop in by the trigger's name.
Object& revealGroup(Object& parent, const char* name, const char* trigger, bool crown) {
    Object& group = element(parent, name, {.size = {600, 180}});
    for (int i = 0; i < 3; ++i) {
        ui::Image& one = image(group, "Icon" + std::to_string(i),
                               {.position = {static_cast<float>(i - 1) * 180, 0}, .size = {150, 150}},
                               crown ? ui::ImageShape::Crown : ui::ImageShape::Star, palette::dim);
        Object& lit = element(one.object(), "Lit", {.size = {150, 150}});
        ui::Image& gold = lit.addComponent<ui::Image>();
        // The gold copy takes its shape from the grey icon, so the two cover each other exactly.
        gold.shape = one.shape;
        gold.color = palette::gold;
        gold.raycastTarget = false;
        // Hidden by scale, not by being inactive, until the clip on the grey parent scales "Lit"
        // up to full size.
        lit.transform().localScale = {0, 0, 1};
        animator(one.object(), {popClip(trigger, "Lit", 0.3f)});
    }
    return group;
}

// One of the two columns under the stars: what the run earned, what it is counted in, the new total.
ui::Text& earnedColumn(Object& column, const char* name, float x, ui::ImageShape shape, engine::Color color,
                       const char* caption, ui::Text*& total) {
    Object& holder = element(column, name, {.position = {x, -230}, .size = {420, 220}});
    ui::Text& earned = text(holder, "Earned", "+0", {.position = {0, 70}, .size = {400, 90}}, 70, color, true);
    image(holder, "Icon", {.position = {-110, -10}, .size = {44, 44}}, shape, color);
    // Left alignment keeps the caption next to the icon whatever its length. The box starts at 40
    // - 120 = -80, and the icon ends at -88.
    text(holder, "Caption", caption, {.position = {40, -10}, .size = {240, 56}}, 36, palette::caption).horizontalAlign =
        engine::HorizontalAlign::Left;
    // The caption aligns right and the number left, so they meet around a fixed gap: one box ends
    // at -84 + 80 = -4, the other starts at 116 - 100 = 16. A longer total grows away from its
    // caption.
    text(holder, "TotalCaption", "total", {.position = {-84, -75}, .size = {160, 56}}, 34, palette::caption)
        .horizontalAlign = engine::HorizontalAlign::Right;
    total = &text(holder, "Total", "0", {.position = {116, -75}, .size = {200, 56}}, 40, {0.3f, 0.3f, 0.3f, 1});
    total->horizontalAlign = engine::HorizontalAlign::Left;
    return earned;
}

std::unique_ptr<Object> buildResultPanel(const std::string& storeLink, end_of_run::TestScript& offer,
                                         menu::MenuWrapper& launcher) {
    auto root = std::make_unique<Object>("GameOver");
    // Order 6 lies above the pause overlay's canvas at 4.
    root->addComponent<ui::Canvas>().sortingOrder = 6;
    // Laid out in one reference-sized column that the window always holds whole.
    root->addComponent<CanvasFit>();
    auto& result = root->addComponent<end_of_run::GameOverController>();
    result.storeLink = storeLink;
    result.offer = &offer;
    result.host = &launcher;
    // Taken from the launcher when the panel is built; a later change to the launcher's member
    // does not reach this panel.
    result.analytics = launcher.analytics;

    Object& panel = fill(*root, "Panel");
    ui::Image& background = panel.addComponent<ui::Image>();
    background.color = engine::colors::white;
    // The positions below are offsets from the centre of this column, with y pointing up.
    Object& column = element(panel, "Column", {.size = {1080, 1920}});

    result.songTitle =
        &text(column, "SongTitle", "", {.position = {0, 680}, .size = {1000, 110}}, 64, engine::colors::black, true);
    result.runEnd = &text(column, "RunEnd", "", {.position = {0, 580}, .size = {1000, 64}}, 42, palette::caption);
    Object& light = element(column, "Light", {.position = {0, 400}, .size = {260, 260}});
    ui::Image& glow = light.addComponent<ui::Image>();
    glow.shape = ui::ImageShape::Ellipse;
    glow.color = {0.98f, 0.84f, 0.2f, 0.25f};
    // The glow lies behind the score and is only decoration, so it must not take clicks.
    glow.raycastTarget = false;
    result.lightObj = &light;
    result.currentScoreText =
        &text(column, "Score", "0", {.position = {0, 400}, .size = {800, 220}}, 200, palette::score, true);
    result.bestScore =
        &text(column, "BestScore", "", {.position = {0, 240}, .size = {1000, 80}}, 52, {0.3f, 0.3f, 0.3f, 1});

    Object& levels = element(column, "Levels", {.position = {0, 90}, .size = {600, 180}});
    // Both groups sit at the same place in "Levels", so one must be inactive while the other
    // shows. The panel opens with the stars.
    result.stars = &revealGroup(levels, "Stars", "Pressed", false);
    result.crowns = &revealGroup(levels, "Crowns", "CrownPressed", true);
    result.crowns->setActive(false);

    result.runFigures =
        &text(column, "RunFigures", "", {.position = {0, -55}, .size = {1000, 64}}, 40, {0.3f, 0.3f, 0.3f, 1});
    // The last argument is filled inside the call, so the one statement sets both earnedScore and
    // scoreStats.
    result.earnedScore =
        &earnedColumn(column, "Points", -230, ui::ImageShape::Note, {0.3f, 0.3f, 0.3f, 1}, "points", result.scoreStats);
    result.earnedDiamonds = &earnedColumn(column, "Diamonds", 230, ui::ImageShape::Diamond, palette::diamond,
                                          "diamonds", result.diamondStats);

    // A reference captured by reference refers to the controller itself, not to this local name,
    // so the button lambdas stay valid after the function returns. The controller and the buttons
    // belong to the same root.
    auto& r = result;
    // The click sound is listed ahead of reload(), which leaves this screen; the other two buttons
    // keep the same order.
    button(column, "ReplayButton", "Play again", {.position = {0, -520}, .size = {600, 150}}, palette::startBlue,
           {[&r] { r.playNotesClick(); }, [&r] { r.reload(); }});
    button(column, "HomeButton", "Home", {.position = {-170, -710}, .size = {300, 120}}, {0.4f, 0.4f, 0.4f, 1},
           {[&r] { r.playNotesClick(); }, [&r] { r.backToHome(); }});
    button(column, "ShareButton", "Share", {.position = {170, -710}, .size = {300, 120}}, {0.4f, 0.4f, 0.4f, 1},
           {[&r] { r.playNotesClick(); }, [&r] { r.share(); }});
    return root;
}

}  // namespace

engine::Template resultPanelTemplate(std::string storeLink, end_of_run::TestScript& offer,
                                     menu::MenuWrapper& launcher) {
    // The offer and the launcher are held by reference and must still exist when a panel is built
    // and while it is in use.
    return [storeLink, &offer, &launcher] { return buildResultPanel(storeLink, offer, launcher); };
}

}  // namespace keyfall::app
