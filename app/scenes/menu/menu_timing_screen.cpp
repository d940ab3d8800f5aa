/*
 * Builds the screen on which a player taps along with clicks and sees the taps on a scale from
 * early to late. buildTimingScreen lays out the panel and calls buildScale for the scale in its
 * middle. Both store pointers to the changing parts in the TimingScreen, and the buttons call back
 * into that same object, so no timing is worked out here. The callbacks and the tap pad hold the
 * TimingScreen by reference or pointer, so it has to outlive the panel.
 */
#include "app/scenes/menu/menu_look.h"
#include "app/scenes/menu/menu_parts.h"
#include "platform/engine/ui/widgets/image.h"
#include "platform/engine/ui/widgets/text.h"
#include "timing/timing_screen.h"
#include "timing/timing_tap_pad.h"

namespace keyfall::app::menu_parts {

using engine::Object;
using namespace widgets;
namespace look = menu_look;

namespace {

// The end labels put 500 ms across these 900 units, which makes 1.8 units a millisecond: a tap 100
// ms late belongs 180 units right of the centre.
constexpr float scaleWidth = 900;
constexpr float dotSize = 30;

// The dots are appended to the TimingScreen's list, so this is meant to run once for each
// TimingScreen; a second run would leave the first set of dots at the front.
void buildScale(Object& panel, timing::TimingScreen& timing) {
    Object& scale = element(panel, "Scale", {.anchor = {0.5f, 0.43f}, .size = {scaleWidth, 120}});
    image(scale, "Line", {.size = {scaleWidth, 6}}, ui::ImageShape::Rect, look::unlit);
    image(scale, "Beat", {.size = {6, 90}}, ui::ImageShape::Rect, look::quiet);
    ui::Text& early = text(scale, "Early", "Early", {.anchor = {0, 1}, .position = {80, 30}, .size = {220, 60}}, 42,
                           look::accent, true);
    early.horizontalAlign = engine::HorizontalAlign::Left;
    ui::Text& late = text(scale, "Late", "Late", {.anchor = {1, 1}, .position = {-80, 30}, .size = {220, 60}}, 42,
                          look::noteRed, true);
    late.horizontalAlign = engine::HorizontalAlign::Right;
    const struct {
        const char* name;
        const char* label;
        float anchor;
    } ticks[] = {{"EarlyEnd", "-250 ms", 0}, {"OnBeat", "0", 0.5f}, {"LateEnd", "+250 ms", 1}};
    // The anchor is a fraction of the scale's width, so 0, 0.5 and 1 put the labels at 0, 450 and
    // 900 units, under the ends and the centre of the line.
    for (const auto& tick : ticks) {
        text(scale, tick.name, tick.label, {.anchor = {tick.anchor, 0}, .position = {0, -30}, .size = {200, 50}}, 34,
             look::quiet);
    }
    // One dot for each counted tap is made up front and hidden, so showing a tap needs no new
    // object; dots[i] is the object named "Dot" plus i.
    for (int i = 0; i < timing::countedTaps; ++i) {
        Object& dot = image(scale, "Dot" + std::to_string(i), {.size = {dotSize, dotSize}}, ui::ImageShape::Ellipse,
                            look::accent.withAlpha(0.8f))
                          .object();
        dot.setActive(false);
        timing.dots.push_back(&dot);
    }
    Object& mark = image(scale, "Proposal", {.size = {8, 110}}, ui::ImageShape::Rect, look::buy).object();
    mark.setActive(false);
    timing.proposalMark = &mark;
    // Half the width, 450 units, is the distance from the on-beat centre to either 250 ms end. It
    // is derived from scaleWidth so that the two cannot drift apart.
    timing.scaleHalfWidth = scaleWidth / 2;
}

}  // namespace

void buildTimingScreen(Object& canvas, timing::TimingScreen& timing) {
    Object& panel = fill(canvas, "TimingScreen");
    ui::Image& back = panel.addComponent<ui::Image>();
    back.color = look::background;
    timing.panel = &panel;

    text(panel, "Title", "Timing", {.anchor = {0.5f, 1}, .position = {0, -150}, .size = {900, 110}}, 72, look::ink,
         true);
    ui::Text& hint = text(panel, "Hint", "Tap each click: a lane key, Space or the circle",
                          {.anchor = {0.5f, 1}, .position = {0, -260}, .size = {1000, 70}}, 38, look::quiet);
    hint.wrap = true;
    menuButton(panel, "BackButton", "Back", {.anchor = {0, 1}, .position = {150, -150}, .size = {220, 110}},
               look::quiet, [&timing] { timing.close(); });

    ui::Image& flash = image(panel, "Flash", {.anchor = {0.5f, 0.68f}, .size = {420, 420}}, ui::ImageShape::Ellipse,
                             look::accent.withAlpha(0.25f));
    // The tap pad below sits on this same object, so the circle has to accept pointer hits for
    // taps to reach it.
    flash.raycastTarget = true;
    flash.object().addComponent<timing::TimingTapPad>().screen = &timing;
    text(flash.object(), "Label", "TAP", {.size = {300, 100}}, 64, look::barText, true);
    timing.flash = &flash;

    timing.status = &text(panel, "Status", "", {.anchor = {0.5f, 0.53f}, .size = {980, 80}}, 44, look::ink);
    buildScale(panel, timing);
    timing.offsetLine = &text(panel, "Offset", "", {.anchor = {0.5f, 0.32f}, .size = {900, 90}}, 58, look::ink, true);

    const struct {
        const char* label;
        int ms;
    } steps[] = {{"-10", -10}, {"-1", -1}, {"+1", 1}, {"+10", 10}};
    // Four buttons 200 wide at a pitch of 230 leave gaps of 30, with centres at -345, -115, 115
    // and 345. The start is -1.5 pitches, so adding a button means moving it to keep the row
    // centred.
    float x = -345;
    for (const auto& step : steps) {
        // Copied so that the callback owns its value: it runs long after the loop and the steps
        // array are gone.
        const int ms = step.ms;
        menuButton(panel, std::string("Step") + step.label, step.label,
                   {.anchor = {0.5f, 0.24f}, .position = {x, 0}, .size = {200, 110}}, look::bar,
                   [&timing, ms] { timing.step(ms); });
        x += 230;
    }
    menuButton(panel, "SaveButton", "Save", {.anchor = {0.5f, 0.13f}, .position = {-220, 0}, .size = {400, 130}},
               look::buy, [&timing] { timing.save(); });
    menuButton(panel, "AgainButton", "Again", {.anchor = {0.5f, 0.13f}, .position = {220, 0}, .size = {400, 130}},
               look::accent, [&timing] { timing.again(); });
    panel.setActive(false);
}

}  // namespace keyfall::app::menu_parts
