/*
 * Checks a button's tint, its clicks and its listeners through the fixture's simulated input. The
 * tests feed pointer events frame by frame, then read the colour of the first draw command or the
 * click count. Tints multiply the graphic's own colour, so an orange of 1, 0.5, 0 is drawn as
 * 0.78, 0.39, 0 while pressed.
 */
#include "platform/engine/ui/widgets/button.h"

#include <vector>

#include "platform/engine/ui/widgets/image.h"
#include "platform/engine/ui/widgets/text.h"
#include "tests/ui/ui_test.h"

namespace keyfall::ui::testing {
namespace {

using engine::Color;

class ButtonTest : public UiTest {
protected:
    ButtonTest() {
        // Canvas units are two to a screen pixel here, so the button covers pixels 170 to 370
        // across and 430 to 530 down, and {270, 480} is its centre.
        Object& o = element("Buy", {.sizeDelta = {400, 200}});
        image = &o.addComponent<Image>();
        image->color = {1, 0.5f, 0, 1};
        button = &o.addComponent<Button>();
        button->onClick.addListener([this] { ++clicks; });
    }

    // The image is the first thing drawn in these tests. Using at makes an empty draw list throw
    // instead of reading past the end.
    Color drawnColor() const { return engine.draw().commands.at(0).color; }

    Image* image = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(ButtonTest, ItsGraphicDarkensWhileAPressOnItIsHeld) {
    press({270, 480});
    EXPECT_TRUE(button->isPressed());
    EXPECT_EQ(drawnColor(), (Color{0.78f, 0.39f, 0, 1}));
    moveTo({270, 900});
    EXPECT_EQ(drawnColor(), (Color{0.78f, 0.39f, 0, 1})) << "held off the button";
    release({270, 900});
    EXPECT_FALSE(button->isPressed());
    EXPECT_EQ(drawnColor(), (Color{1, 0.5f, 0, 1}));
}

TEST_F(ButtonTest, TheMouseOverItTintsItALittleAndATapDoesNot) {
    const Color normal{1, 0.5f, 0, 1};
    const Color hovered{0.92f, 0.46f, 0, 1};
    const Color pressed{0.78f, 0.39f, 0, 1};
    struct Step {
        const char* what;
        std::vector<InputEvent> events;
        Color drawn;
    };
    // The steps run in order on one button, each starting from the state the last one left. After
    // a release the tint is normal although the pointer is still over the button; the hover tint
    // returns with the next move.
    const Step steps[] = {
        {"a tap, no mouse moving", {InputEvent::pointerDown(0, {270, 480})}, pressed},
        {"the tap lifts", {InputEvent::pointerUp(0, {270, 480})}, normal},
        {"the mouse comes over it", {InputEvent::pointerMove(0, {260, 470})}, hovered},
        {"and moves on it", {InputEvent::pointerMove(0, {280, 490})}, hovered},
        {"pressed", {InputEvent::pointerDown(0, {280, 490})}, pressed},
        {"released", {InputEvent::pointerUp(0, {280, 490})}, normal},
        {"moved again", {InputEvent::pointerMove(0, {270, 480})}, hovered},
        {"moved off", {InputEvent::pointerMove(0, {270, 900})}, normal},
    };
    for (const Step& s : steps) {
        frame(s.events);
        EXPECT_EQ(drawnColor(), s.drawn) << s.what;
    }
    button->interactable = false;
    moveTo({270, 480});
    EXPECT_EQ(drawnColor(), normal) << "a button that cannot be clicked does not light up";
}

TEST_F(ButtonTest, ANonInteractableButtonNeitherDarkensNorClicks) {
    button->interactable = false;
    press({270, 480});
    EXPECT_EQ(drawnColor(), (Color{1, 0.5f, 0, 1}));
    release({270, 480});
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, ItsLabelTakesThePointerForItAndCanBeTheTargetGraphic) {
    Object& label = element(button->object(), "Label", {.sizeDelta = {300, 100}});
    Text& text = label.addComponent<Text>();
    text.text = "Buy";
    text.color = engine::colors::white;
    // The press lands on the label, which has no button of its own, and reaches its parent. The
    // tint then goes to the text, while the image in command 0 keeps its colour.
    button->targetGraphic = &text;

    press({270, 480});
    engine::DrawList drawn = engine.draw();
    EXPECT_EQ(drawn.commands.at(0).color, (Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(drawn.commands.at(1).color, (Color{0.78f, 0.78f, 0.78f, 1}));
    release({270, 480});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ListenersRunInTheOrderAdded) {
    std::string order;
    // Drops the fixture's click counter too, so that the string records just the listeners added
    // below.
    button->onClick.removeAllListeners();
    button->onClick.addListener([&] {
        order += "a";
        button->onClick.addListener([&] { order += "c"; });
    });
    button->onClick.addListener([&] { order += "b"; });
    tap({270, 480});
    EXPECT_EQ(order, "ab") << "a listener added during a click waits for the next";
    // The first listener adds another "c" on this tap as well, and that one waits in turn, so a
    // single "c" is heard.
    tap({270, 480});
    EXPECT_EQ(order, "ababc");
}

}  // namespace
}  // namespace keyfall::ui::testing
