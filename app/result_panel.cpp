#include "app/result_panel.h"

#include <string>

#include "app/scene_widgets.h"
#include "end_of_run/game_over_controller.h"
#include "platform/engine/ui/canvas.h"

namespace keyfall::app {

namespace {

using namespace widgets;
using engine::Object;

// A group of three result icons that pop in by the trigger's name.
Object& revealGroup(Object& parent, const char* name, const char* trigger, bool crown) {
    Object& group = element(parent, name, {{0.5f, 0.5f}, {0, 120}, {600, 180}});
    for (int i = 0; i < 3; ++i) {
        ui::Image& one = image(group, "Icon" + std::to_string(i), {{0.5f, 0.5f}, {static_cast<float>(i - 1) * 180, 0}, {130, 130}},
                               crown ? ui::ImageShape::RoundedRect : ui::ImageShape::Ellipse, palette::dim);
        one.cornerRadius = 26;
        Object& lit = element(one.object(), "Lit", {{0.5f, 0.5f}, {0, 0}, {130, 130}});
        ui::Image& gold = lit.addComponent<ui::Image>();
        gold.shape = one.shape;
        gold.cornerRadius = 26;
        gold.color = palette::gold;
        gold.raycastTarget = false;
        lit.transform().localScale = {0, 0, 1};
        animator(one.object(), {popClip(trigger, "Lit", 0.3f)});
    }
    return group;
}

std::unique_ptr<Object> buildResultPanel(const std::string& storeLink, end_of_run::TestScript& offer,
                                         gameplay::PlayFieldHost& host) {
    auto root = std::make_unique<Object>("GameOver");
    root->addComponent<ui::Canvas>().sortingOrder = 6;
    auto& result = root->addComponent<end_of_run::GameOverController>();
    result.storeLink = storeLink;
    result.offer = &offer;
    result.host = &host;

    Object& panel = fill(*root, "Panel");
    ui::Image& background = panel.addComponent<ui::Image>();
    background.color = palette::panel;

    result.songTitle = &text(panel, "SongTitle", "", {{0.5f, 0.82f}, {0, 0}, {1000, 110}}, 64, engine::colors::black, true);
    Object& light = element(panel, "Light", {{0.5f, 0.66f}, {0, 0}, {520, 520}});
    ui::Image& glow = light.addComponent<ui::Image>();
    glow.shape = ui::ImageShape::Ellipse;
    glow.color = {0.98f, 0.84f, 0.2f, 0.25f};
    glow.raycastTarget = false;
    result.lightObj = &light;
    result.currentScoreText = &text(panel, "Score", "0", {{0.5f, 0.66f}, {0, 0}, {800, 220}}, 200, palette::score, true);
    result.bestScore = &text(panel, "BestScore", "", {{0.5f, 0.55f}, {0, 0}, {1000, 90}}, 52, {0.3f, 0.3f, 0.3f, 1});

    Object& levels = element(panel, "Levels", {{0.5f, 0.42f}, {0, 0}, {600, 400}});
    result.stars = &revealGroup(levels, "Stars", "Pressed", false);
    result.crowns = &revealGroup(levels, "Crowns", "CrownPressed", true);
    result.crowns->setActive(false);

    result.scoreStats = &text(panel, "ScoreStats", "0", {{0.3f, 0.36f}, {0, 0}, {400, 90}}, 56, {0.3f, 0.3f, 0.3f, 1});
    result.diamondStats = &text(panel, "DiamondStats", "0", {{0.7f, 0.36f}, {0, 0}, {400, 90}}, 56, palette::diamond);
    text(panel, "ScoreCaption", "points", {{0.3f, 0.32f}, {0, 0}, {400, 60}}, 36, {0.5f, 0.5f, 0.5f, 1});
    text(panel, "DiamondCaption", "diamonds", {{0.7f, 0.32f}, {0, 0}, {400, 60}}, 36, {0.5f, 0.5f, 0.5f, 1});

    auto& r = result;
    button(panel, "ReplayButton", "Play again", {{0.5f, 0.2f}, {0, 0}, {600, 150}}, palette::startBlue,
           {[&r] { r.playNotesClick(); }, [&r] { r.reload(); }});
    button(panel, "HomeButton", "Home", {{0.5f, 0.1f}, {-170, 0}, {300, 120}}, {0.4f, 0.4f, 0.4f, 1},
           {[&r] { r.playNotesClick(); }, [&r] { r.backToHome(); }});
    button(panel, "ShareButton", "Share", {{0.5f, 0.1f}, {170, 0}, {300, 120}}, {0.4f, 0.4f, 0.4f, 1},
           {[&r] { r.playNotesClick(); }, [&r] { r.share(); }});
    return root;
}

}  // namespace

engine::Template resultPanelTemplate(std::string storeLink, end_of_run::TestScript& offer,
                                     gameplay::PlayFieldHost& host) {
    return [storeLink, &offer, &host] { return buildResultPanel(storeLink, offer, host); };
}

}  // namespace keyfall::app
