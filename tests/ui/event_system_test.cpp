/*
 * Checks which element receives a pointer press, when that press becomes a click, and when a drag
 * takes it over. Buttons made by the fixture count their clicks by name, so a test sends taps at
 * pixel positions and compares the counts. Other tests cover the event system's own lifetime: a
 * second one is refused, and a new scene's one takes over after the old scene is cleared.
 */
#include <map>
#include <string>
#include <vector>

#include "platform/engine/ui/layout/rect_mask.h"
#include "platform/engine/ui/widgets/button.h"
#include "platform/engine/ui/widgets/image.h"
#include "tests/ui/ui_test.h"

namespace keyfall::ui::testing {
namespace {

class EventSystemTest : public UiTest {
protected:
    // An image button that counts its clicks under its name.
    Button& button(Object& parent, const std::string& name, const Layout& layout) {
        Object& o = element(parent, name, layout);
        // The image is what the pointer hits. With its raycastTarget off, a press goes through to
        // whatever lies behind.
        o.addComponent<Image>();
        Button& b = o.addComponent<Button>();
        // The name is captured by value, because the parameter is long gone when a click arrives.
        b.onClick.addListener([this, name] { ++clicks[name]; });
        return b;
    }
    Button& button(const std::string& name, const Layout& layout) { return button(*canvasObject, name, layout); }

    // An entry appears at a button's first click, so comparing the whole map also proves that no
    // other button was clicked. Reading a name with [] adds it with a count of 0.
    std::map<std::string, int> clicks;
};

// Records what a drag handler hears.
class DragRecorder : public engine::Component, public DragHandler {
public:
    std::vector<std::string> calls;
    void onBeginDrag(const PointerEvent&) override { calls.push_back("begin"); }
    void onDrag(const PointerEvent&) override { calls.push_back("drag"); }
    void onEndDrag(const PointerEvent&) override { calls.push_back("end"); }
};

// Notes, in its update, how many clicks its button has had by then.
class ClickProbe : public engine::Component {
public:
    int clicks = 0;
    int seenInUpdate = 0;
    // Copies the count as it stands at update time, so a click delivered later in the same frame
    // would not show.
    void update() override { seenInUpdate = clicks; }
};

const Layout centreButton{.sizeDelta = {400, 200}};  // pixels 170..370 × 430..530

TEST_F(EventSystemTest, AClickIsAPressAndAReleaseOverTheSameButton) {
    struct Path {
        const char* name;
        std::vector<Vec2> points;  // pressed at the first, moved through the middle, released at the last
        int clicks;
    };
    const Path paths[] = {
        {"press and release over it", {{270, 480}, {270, 480}}, 1},
        {"released elsewhere", {{270, 480}, {270, 800}}, 0},
        {"pressed elsewhere", {{270, 800}, {270, 480}}, 0},
        {"wandering off and back", {{270, 480}, {270, 800}, {300, 500}}, 1},
    };
    button("Play", centreButton);
    for (const Path& path : paths) {
        SCOPED_TRACE(path.name);
        clicks.clear();
        press(path.points.front());
        // Visits just the points between the first and the last. A path of two points skips the
        // loop; the wandering one moves once, to {270, 800}.
        for (std::size_t i = 1; i + 1 < path.points.size(); ++i) moveTo(path.points[i]);
        release(path.points.back());
        EXPECT_EQ(clicks["Play"], path.clicks);
    }
}

TEST_F(EventSystemTest, TheTopmostElementTakesTheClick) {
    button("Back", {.sizeDelta = {1080, 1920}});
    Button& parent = button("Parent", centreButton);
    button(parent.object(), "Child", {.sizeDelta = {100, 100}});
    button("LaterSibling", {.anchoredPosition = {150, 0}, .sizeDelta = {200, 200}});  // pixels 295..395

    // The child covers 245 to 295 across, so this tap is its own, and the one at 200 hits the
    // parent beside it. At 350 the parent and the later sibling overlap and the later one wins.
    // The last tap misses them and reaches the back.
    tap({270, 480});
    tap({200, 480});
    tap({350, 480});
    tap({270, 800});
    EXPECT_EQ(clicks, (std::map<std::string, int>{{"Child", 1}, {"Parent", 1}, {"LaterSibling", 1}, {"Back", 1}}));
}

TEST_F(EventSystemTest, AHigherCanvasWinsOverHierarchyOrder) {
    Object& popupCanvas = engine.scene().createObject("Popup");
    popupCanvas.addComponent<Canvas>().sortingOrder = 5;
    button(popupCanvas, "Popup", centreButton);
    button("Menu", centreButton);

    // Both buttons cover the same pixels, so the tap could go to either. Menu must not appear in
    // the map at all.
    tap({270, 480});
    EXPECT_EQ(clicks, (std::map<std::string, int>{{"Popup", 1}}));
}

TEST_F(EventSystemTest, WhatAFrontButtonLeavesToTheOneBehind) {
    struct Case {
        const char* name;
        void (*change)(Button&);
        int frontClicks;
        int backClicks;
    };
    // Two outcomes are told apart. A front button that is inactive, scaled to nothing or no
    // raycast target is passed over, and the back one gets the tap. One that is disabled or not
    // interactable still blocks the tap, and neither clicks.
    const Case cases[] = {
        {"as built", [](Button&) {}, 1, 0},
        {"object inactive", [](Button& b) { b.object().setActive(false); }, 0, 1},
        {"parent inactive", [](Button& b) { b.object().parent()->setActive(false); }, 0, 1},
        {"not a raycast target", [](Button& b) { b.object().getComponent<Image>()->raycastTarget = false; }, 0, 1},
        {"not interactable", [](Button& b) { b.interactable = false; }, 0, 0},
        {"button disabled", [](Button& b) { b.setEnabled(false); }, 0, 0},
        {"scaled to nothing",
         [](Button& b) {
             b.transform().localScale = {0, 0, 1};
         },
         0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clicks.clear();
        Object& layer = element("Layer", {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {0, 0}});
        button(layer, "Back", centreButton);
        // Only the front button is placed under the holder, so that switching off its parent
        // leaves the back button alone.
        Object& holder = element(layer, "Holder", {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {0, 0}});
        c.change(button(holder, "Front", centreButton));

        tap({270, 480});
        EXPECT_EQ(clicks["Front"], c.frontClicks);
        EXPECT_EQ(clicks["Back"], c.backClicks);
        engine.scene().destroy(layer);
        frame();
    }
}

TEST_F(EventSystemTest, AMaskLetsThePointerReachItsChildrenOnlyInsideIt) {
    button("Back", {.sizeDelta = {1080, 1920}});
    Object& viewport = element("Viewport", {.sizeDelta = {400, 400}});  // pixels 170..370 × 380..580
    viewport.addComponent<RectMask>();
    button(viewport, "Row", {.sizeDelta = {400, 800}});  // reaches from 280 to 680

    tap({270, 560});
    // At 620 the point is inside the row's rectangle but below the mask's edge at 580, so the tap
    // falls through to the back.
    tap({270, 620});
    EXPECT_EQ(clicks, (std::map<std::string, int>{{"Row", 1}, {"Back", 1}}));
}

TEST_F(EventSystemTest, GameCodeSeesAClickInTheFrameOfTheRelease) {
    // The probe updates before the button exists, and still sees the click in the release frame.
    ClickProbe& probe = element("Probe").addComponent<ClickProbe>();
    button("Play", centreButton).onClick.addListener([&probe] { ++probe.clicks; });

    press({270, 480});
    release({270, 480});
    EXPECT_EQ(probe.seenInUpdate, 1);
}

TEST_F(EventSystemTest, ADragPastTheThresholdTakesThePressFromTheButton) {
    struct Case {
        float distance;
        int clicks;
        bool dragged;
    };
    // The distances are screen pixels on either side of the threshold: 5 stays a press, 30 becomes
    // a drag.
    for (Case c : {Case{5, 1, false}, Case{30, 0, true}}) {
        SCOPED_TRACE(c.distance);
        clicks.clear();
        Object& list = element("List", {.sizeDelta = {1080, 1920}});
        DragRecorder& recorder = list.addComponent<DragRecorder>();
        Button& row = button(list, "Row", centreButton);

        press({270, 480});
        moveTo({270, 480 + c.distance});
        // The button loses the press as soon as the drag starts, not at the release.
        EXPECT_EQ(row.isPressed(), !c.dragged);
        // Returning to the start ends the gesture over the button again, and a press lost to a
        // drag must still not click.
        moveTo({270, 480});
        release({270, 480});
        EXPECT_EQ(clicks["Row"], c.clicks);
        // The move that crosses the threshold gives both begin and drag, the move back gives the
        // second drag, and the release gives end.
        EXPECT_EQ(recorder.calls,
                  (c.dragged ? std::vector<std::string>{"begin", "drag", "drag", "end"} : std::vector<std::string>{}));
        engine.scene().destroy(list);
        frame();
    }
}

TEST_F(EventSystemTest, AButtonDestroyedDuringAPressIsForgotten) {
    Button& play = button("Play", centreButton);
    press({270, 480});
    // The reference must not be used past this point, since the button goes with its object.
    engine.scene().destroy(play.object());
    frame();
    release({270, 480});
    EXPECT_TRUE(clicks.empty());
}

TEST_F(EventSystemTest, ASecondEventSystemIsMisuse) {
    Object& second = engine.scene().createObject("Second");
    EXPECT_THROW(second.addComponent<EventSystem>(), std::logic_error);
    EXPECT_EQ(EventSystem::current(engine), events);
}

TEST_F(EventSystemTest, TheNextScenesEventSystemTakesOver) {
    // The fixture's own canvas and event system go with the scene, so the button below is given
    // its new parent explicitly.
    engine.scene().clear();
    EXPECT_EQ(EventSystem::current(engine), nullptr);
    Object& canvasObject2 = engine.scene().createObject("Canvas");
    canvasObject2.addComponent<Canvas>();
    EventSystem& next = engine.scene().createObject("EventSystem").addComponent<EventSystem>();
    EXPECT_EQ(EventSystem::current(engine), &next);
    button(canvasObject2, "Play", centreButton);
    tap({270, 480});
    EXPECT_EQ(clicks["Play"], 1);
}

}  // namespace
}  // namespace keyfall::ui::testing
