/*
 * Builds the result screen as an object tree and hands it out as a template, which makes a new
 * tree at each call. The controller on the root receives pointers to the labels, the glow and the
 * icon groups, and the buttons call back into it. Text, stars and crowns therefore start blank,
 * zero or dim here and are the controller's to fill in.
 */
#include "app/result_panel.h"

#include <string>

#include "app/scene_widgets.h"
#include "end_of_run/game_over_controller.h"
#include "menu/menu_wrapper.h"
#include "platform/engine/ui/canvas.h"

namespace keyfall::app {

namespace {

using namespace widgets;
using engine::Object;

// A group of three result icons that pop in by the trigger's name.
Object& revealGroup(Object& parent, const char* name, const char* trigger, bool crown) {
    Object& group = element(parent, name, {.position = {0, 120}, .size = {600, 180}});
    for (int i = 0; i < 3; ++i) {
        // Places the icons at x = -180, 0 and 180; at 150 wide they leave gaps of 30.
        ui::Image& one = image(group, "Icon" + std::to_string(i),
                               {.position = {static_cast<float>(i - 1) * 180, 0}, .size = {150, 150}},
                               crown ? ui::ImageShape::Crown : ui::ImageShape::Star, palette::dim);
        // The gold copy lies on the dim icon at scale 0, so it can't be seen until the clip scales
        // it up. Its name must match the path given to popClip, which is how the track finds it.
        Object& lit = element(one.object(), "Lit", {.size = {150, 150}});
        ui::Image& gold = lit.addComponent<ui::Image>();
        gold.shape = one.shape;
        gold.color = palette::gold;
        gold.raycastTarget = false;
        lit.transform().localScale = {0, 0, 1};
        animator(one.object(), {popClip(trigger, "Lit", 0.3f)});
    }
    return group;
}

std::unique_ptr<Object> buildResultPanel(const std::string& storeLink, end_of_run::TestScript& offer,
                                         menu::MenuWrapper& launcher) {
    auto root = std::make_unique<Object>("GameOver");
    root->addComponent<ui::Canvas>().sortingOrder = 6;
    auto& result = root->addComponent<end_of_run::GameOverController>();
    result.storeLink = storeLink;
    result.offer = &offer;
    result.host = &launcher;
    // Read while the panel is being built, so the launcher must have its analytics set by then.
    result.analytics = launcher.analytics;

    Object& panel = fill(*root, "Panel");
    ui::Image& background = panel.addComponent<ui::Image>();
    background.color = engine::colors::white;

    result.songTitle =
        &text(panel, "SongTitle", "", {.anchor = {0.5f, 0.82f}, .size = {1000, 110}}, 64, engine::colors::black, true);
    Object& light = element(panel, "Light", {.anchor = {0.5f, 0.66f}, .size = {520, 520}});
    ui::Image& glow = light.addComponent<ui::Image>();
    glow.shape = ui::ImageShape::Ellipse;
    glow.color = {0.98f, 0.84f, 0.2f, 0.25f};
    glow.raycastTarget = false;
    result.lightObj = &light;
    result.currentScoreText =
        &text(panel, "Score", "0", {.anchor = {0.5f, 0.66f}, .size = {800, 220}}, 200, palette::score, true);
    result.bestScore =
        &text(panel, "BestScore", "", {.anchor = {0.5f, 0.55f}, .size = {1000, 90}}, 52, {0.3f, 0.3f, 0.3f, 1});

    Object& levels = element(panel, "Levels", {.anchor = {0.5f, 0.42f}, .size = {600, 400}});
    result.stars = &revealGroup(levels, "Stars", "Pressed", false);
    // The crowns answer to a trigger name of their own, so that setting off the stars leaves them
    // alone; the controller has to use these exact names.
    result.crowns = &revealGroup(levels, "Crowns", "CrownPressed", true);
    // Both groups have the same place and size, so one has to be hidden or they would lie on top
    // of each other.
    result.crowns->setActive(false);

    result.scoreStats =
        &text(panel, "ScoreStats", "0", {.anchor = {0.3f, 0.36f}, .size = {400, 90}}, 56, {0.3f, 0.3f, 0.3f, 1});
    result.diamondStats =
        &text(panel, "DiamondStats", "0", {.anchor = {0.7f, 0.36f}, .size = {400, 90}}, 56, palette::diamond);
    text(panel, "ScoreCaption", "points", {.anchor = {0.3f, 0.32f}, .position = {24, 0}, .size = {300, 60}}, 36,
         {0.5f, 0.5f, 0.5f, 1});
    text(panel, "DiamondCaption", "diamonds", {.anchor = {0.7f, 0.32f}, .position = {24, 0}, .size = {300, 60}}, 36,
         {0.5f, 0.5f, 0.5f, 1});
    image(panel, "ScoreIcon", {.anchor = {0.3f, 0.32f}, .position = {-70, 0}, .size = {44, 44}}, ui::ImageShape::Note,
          {0.3f, 0.3f, 0.3f, 1});
    // Stands further left than the score icon, at -102 against -70, which leaves room for the
    // longer caption.
    image(panel, "DiamondIcon", {.anchor = {0.7f, 0.32f}, .position = {-102, 0}, .size = {44, 44}},
          ui::ImageShape::Diamond, palette::diamond);

    // The handlers refer to the controller itself, which the root owns, and not to this local
    // name, so they stay valid after the return for as long as the panel lives.
    auto& r = result;
    // Actions run in the order given: the click comes first, before the step that may leave this
    // panel.
    button(panel, "ReplayButton", "Play again", {.anchor = {0.5f, 0.2f}, .size = {600, 150}}, palette::startBlue,
           {[&r] { r.playNotesClick(); }, [&r] { r.reload(); }});
    // Home and Share use one anchor with offsets of -170 and 170; at 300 wide they end at -20 and
    // start at 20, a gap of 40.
    button(panel, "HomeButton", "Home", {.anchor = {0.5f, 0.1f}, .position = {-170, 0}, .size = {300, 120}},
           {0.4f, 0.4f, 0.4f, 1}, {[&r] { r.playNotesClick(); }, [&r] { r.backToHome(); }});
    button(panel, "ShareButton", "Share", {.anchor = {0.5f, 0.1f}, .position = {170, 0}, .size = {300, 120}},
           {0.4f, 0.4f, 0.4f, 1}, {[&r] { r.playNotesClick(); }, [&r] { r.share(); }});
    return root;
}

}  // namespace

engine::Template resultPanelTemplate(std::string storeLink, end_of_run::TestScript& offer,
                                     menu::MenuWrapper& launcher) {
    // The link is copied into the template, but the offer and the launcher stay references and
    // must outlive both the template and the panels it builds.
    return [storeLink, &offer, &launcher] { return buildResultPanel(storeLink, offer, launcher); };
}

}  // namespace keyfall::app
