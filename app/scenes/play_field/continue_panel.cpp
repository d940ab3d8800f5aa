/*
 * Builds the panel that offers a continue after a loss and connects it to two components: the
 * TestScript that controls the offer and a ContinueOfferTexts that keeps the numbers current. Both
 * get the same ring image, and the texts work out the seconds left from its fill. Two payment
 * layouts share one place above the balance and the give-up button, and either one leads to
 * continueGame. The click handlers hold the offer by reference, so it has to outlive the panel.
 */
#include "app/scenes/play_field/continue_panel.h"

#include <string>

#include "app/scenes/play_field/continue_offer_texts.h"
#include "app/scenes/scene_widgets.h"
#include "end_of_run/test_script.h"
#include "gameplay/interfaces/continue_offer.h"
#include "platform/engine/ui/layout/canvas.h"

namespace keyfall::app {

using namespace widgets;
using engine::Object;

void buildContinuePanel(Object& root, end_of_run::TestScript& offer) {
    Object& canvasObject = child(root, "ContinueCanvas");
    canvasObject.addComponent<ui::Canvas>().sortingOrder = 5;

    Object& panel = fill(canvasObject, "ContinueOffer");
    ui::Image& shade = panel.addComponent<ui::Image>();
    shade.color = palette::shade;
    // This is the whole panel, shade included; PanelKeys reads its active state to tell whether
    // the offer is open.
    offer.circleObject = &panel;

    Object& parent = element(panel, "Circle", {.size = {860, 1200}});
    image(parent, "Card", {.size = {860, 1200}}, ui::ImageShape::RoundedRect, palette::panel).cornerRadius = 60;
    offer.circleParent = &parent;
    auto& live = panel.addComponent<ContinueOfferTexts>();

    Object& top = element(parent, "CircleText", {.position = {0, 230}, .size = {860, 640}});
    text(top, "Title", "Continue?", {.position = {0, 240}, .size = {800, 120}}, 84, engine::colors::black, true);
    image(top, "Track", {.position = {0, -60}, .size = {360, 360}}, ui::ImageShape::Ring, palette::lane).ringWidth = 28;
    // Same place and size as the track beneath it, so the track shows through where the ring has
    // run down.
    ui::Image& ring =
        image(top, "Ring", {.position = {0, -60}, .size = {360, 360}}, ui::ImageShape::Ring, palette::startBlue);
    ring.ringWidth = 28;
    ring.fillMethod = engine::FillMethod::Radial;
    offer.circleImg = &ring;
    live.ring = &ring;
    live.secondsLeft =
        &text(top, "SecondsLeft", "", {.position = {0, -60}, .size = {260, 200}}, 150, palette::startBlue, true);
    offer.circleText = &top;

    Object& bottom = element(parent, "CircleBottom", {.position = {0, -330}, .size = {860, 520}});
    offer.circleBottom = &bottom;

    // What the player holds, under either way to pay.
    Object& wallet = element(bottom, "Balance", {.position = {0, -5}, .size = {560, 80}});
    text(wallet, "Caption", "You have", {.position = {-60, 0}, .size = {260, 70}}, 44, palette::caption)
        .horizontalAlign = engine::HorizontalAlign::Right;
    image(wallet, "Diamond", {.position = {110, 0}, .size = {54, 54}}, ui::ImageShape::Diamond, palette::diamond);
    live.balance = &text(wallet, "Total", "0", {.position = {215, 0}, .size = {140, 70}}, 48, palette::diamond, true);
    live.balance->horizontalAlign = engine::HorizontalAlign::Left;

    // This layout and LayoutVideoAds have the same position and size, and neither is hidden here;
    // the offer holds both so that it can show the one that applies.
    Object& diamonds = element(bottom, "LayoutNoVideoAds", {.position = {0, 110}, .size = {860, 240}});
    offer.animateImgDiamondNoVideoAds = &image(diamonds, "Diamond", {.position = {-250, 0}, .size = {90, 90}},
                                               ui::ImageShape::Diamond, palette::diamond);
    // The label is made from the shared price constant, so a new price needs no edit here.
    offer.animateTextDiamondNoVideoAds = &text(diamonds, "Price", std::to_string(gameplay::continuePrice),
                                               {.position = {-160, 0}, .size = {100, 100}}, 70, palette::diamond, true);
    button(diamonds, "ContinueButton", "Continue", {.position = {110, 0}, .size = {420, 140}}, palette::startBlue,
           {[&offer] { offer.continueGame(); }});
    offer.LayoutNoVideoAds = &diamonds;

    Object& video = element(bottom, "LayoutVideoAds", {.position = {0, 110}, .size = {860, 240}});
    // The same call as the diamond button makes, with nothing passed about the way of paying; that
    // choice is left to the offer.
    button(video, "WatchButton", "Watch a video", {.size = {560, 140}}, palette::startBlue,
           {[&offer] { offer.continueGame(); }});
    offer.LayoutVideoAds = &video;

    button(bottom, "GiveUpButton", "No thanks", {.position = {0, -120}, .size = {420, 120}}, {0.55f, 0.55f, 0.55f, 1},
           {[&offer] { offer.buttonClickStopGame(); }});
    // Hidden once everything is wired, so the offer does not show until its panel is made active.
    panel.setActive(false);
}

}  // namespace keyfall::app
