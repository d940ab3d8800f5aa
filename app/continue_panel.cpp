/*
 * Builds the continue offer as a tree of widgets under the given root: a shade, a card on it, and
 * on the card an upper part with title and ring and a lower part with the choices. Along the way
 * it stores raw pointers to these parts in the TestScript, and the buttons call back into it by
 * reference. The script must therefore outlive the buttons, and the pointers hold only as long as
 * the widgets do.
 */
#include "app/continue_panel.h"

#include "app/scene_widgets.h"
#include "end_of_run/test_script.h"
#include "platform/engine/ui/canvas.h"

namespace keyfall::app {

using namespace widgets;
using engine::Object;

void buildContinuePanel(Object& root, end_of_run::TestScript& offer) {
    Object& canvasObject = child(root, "ContinueCanvas");
    canvasObject.addComponent<ui::Canvas>().sortingOrder = 5;

    Object& panel = fill(canvasObject, "ContinueOffer");
    ui::Image& shade = panel.addComponent<ui::Image>();
    shade.color = palette::shade;
    offer.circleObject = &panel;

    Object& parent = element(panel, "Circle", {{0.5f, 0.5f}, {0, 0}, {860, 1200}});
    image(parent, "Card", {{0.5f, 0.5f}, {0, 0}, {860, 1200}}, ui::ImageShape::RoundedRect, palette::panel).cornerRadius =
        60;
    offer.circleParent = &parent;

    Object& top = element(parent, "CircleText", {{0.5f, 0.5f}, {0, 230}, {860, 640}});
    text(top, "Title", "Continue?", {{0.5f, 0.5f}, {0, 240}, {800, 120}}, 84, engine::colors::black, true);
    ui::Image& ring = image(top, "Ring", {{0.5f, 0.5f}, {0, -60}, {360, 360}}, ui::ImageShape::Ring, palette::startBlue);
    ring.ringWidth = 28;
    // A radial fill lets the ring be drawn as an arc; how much of it is filled is left to whoever
    // holds circleImg.
    ring.fillMethod = engine::FillMethod::Radial;
    offer.circleImg = &ring;
    offer.circleText = &top;

    Object& bottom = element(parent, "CircleBottom", {{0.5f, 0.5f}, {0, -330}, {860, 520}});
    offer.circleBottom = &bottom;

    Object& diamonds = element(bottom, "LayoutNoVideoAds", {{0.5f, 0.5f}, {0, 110}, {860, 240}});
    offer.animateImgDiamondNoVideoAds =
        &image(diamonds, "Diamond", {{0.5f, 0.5f}, {-250, 0}, {90, 90}}, ui::ImageShape::Ellipse, palette::diamond);
    // The 3 is only a label: the button beside it passes no price on.
    offer.animateTextDiamondNoVideoAds = &text(diamonds, "Price", "3", {{0.5f, 0.5f}, {-160, 0}, {100, 100}}, 70,
                                               palette::diamond, true);
    button(diamonds, "ContinueButton", "Continue", {{0.5f, 0.5f}, {110, 0}, {420, 140}}, palette::startBlue,
           {[&offer] { offer.continueGame(); }});
    offer.LayoutNoVideoAds = &diamonds;

    // Has the same place and size as the diamond layout, so the two would cover each other if both
    // were shown.
    Object& video = element(bottom, "LayoutVideoAds", {{0.5f, 0.5f}, {0, 110}, {860, 240}});
    button(video, "WatchButton", "Watch a video", {{0.5f, 0.5f}, {0, 0}, {560, 140}}, palette::startBlue,
           {[&offer] { offer.continueGame(); }});
    offer.LayoutVideoAds = &video;

    button(bottom, "GiveUpButton", "No thanks", {{0.5f, 0.5f}, {0, -120}, {420, 120}}, {0.55f, 0.55f, 0.55f, 1},
           {[&offer] { offer.buttonClickStopGame(); }});
    // Switched off last, when the tree is complete; the script reaches this same object through
    // circleObject.
    panel.setActive(false);
}

}  // namespace keyfall::app
