/*
 * Checks what the UI puts into the engine's draw list: shapes, fill amounts, text settings, layers
 * and clip rectangles. Each test builds elements on the fixture's canvas, calls draw and compares
 * the commands with expected values. Sizes are set in canvas units and come out in screen pixels
 * at half that number, so a 200 by 200 element in the middle is drawn as 100 by 100 around {270,
 * 480}.
 */
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/drawing/sprite_renderer.h"
#include "platform/engine/ui/layout/rect_mask.h"
#include "platform/engine/ui/widgets/image.h"
#include "platform/engine/ui/widgets/text.h"
#include "tests/ui/ui_test.h"

namespace keyfall::ui::testing {
namespace {

using engine::DrawCommand;
using engine::FillMethod;
using engine::Shape;

using DrawTest = UiTest;

// Runs one image per case through the draw list. Amounts above 1 are cut to 1, amounts of 0 or
// less draw nothing, and a whole fill reports 1 whatever amount was set. A ring has no drawn shape
// of its own: it comes out as an ellipse with a ring width.
TEST_F(DrawTest, ImagesDescribeTheirShapeAndFill) {
    struct Case {
        const char* name;
        ImageShape shape;
        FillMethod fill;
        float amount;
        Shape drawnShape;
        float drawnAmount;  // negative: nothing is drawn
    };
    const Case cases[] = {
        {"whole rect", ImageShape::Rect, FillMethod::Whole, 1, Shape::Rect, 1},
        {"whole ignores the amount", ImageShape::Rect, FillMethod::Whole, 0.3f, Shape::Rect, 1},
        {"ellipse from the left", ImageShape::Ellipse, FillMethod::Horizontal, 0.25f, Shape::Ellipse, 0.25f},
        {"rounded rect, bottom up", ImageShape::RoundedRect, FillMethod::Vertical, 0.75f, Shape::RoundedRect, 0.75f},
        {"countdown ring", ImageShape::Ring, FillMethod::Radial, 0.42f, Shape::Ellipse, 0.42f},
        {"overfilled ring", ImageShape::Ring, FillMethod::Radial, 1.3f, Shape::Ellipse, 1},
        {"emptied ring", ImageShape::Ring, FillMethod::Radial, 0, Shape::Ellipse, -1},
        {"ring stepped below empty", ImageShape::Ring, FillMethod::Radial, -0.01f, Shape::Ellipse, -1},
        {"image file", ImageShape::File, FillMethod::Horizontal, 0.5f, Shape::Image, 0.5f},
        {"star filling up", ImageShape::Star, FillMethod::Vertical, 0.5f, Shape::Star, 0.5f},
        {"crown", ImageShape::Crown, FillMethod::Whole, 1, Shape::Crown, 1},
        {"spinner", ImageShape::Spinner, FillMethod::Whole, 1, Shape::Spinner, 1},
        {"close", ImageShape::Close, FillMethod::Whole, 1, Shape::Close, 1},
        {"mail", ImageShape::Mail, FillMethod::Whole, 1, Shape::Mail, 1},
        {"keyboard", ImageShape::Keyboard, FillMethod::Whole, 1, Shape::Keyboard, 1},
        {"stopwatch", ImageShape::Stopwatch, FillMethod::Whole, 1, Shape::Stopwatch, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Object& o = element(c.name, {.sizeDelta = {200, 200}});
        Image& image = o.addComponent<Image>();
        image.shape = c.shape;
        image.fillMethod = c.fill;
        image.fillAmount = c.amount;
        // These are set for each shape on purpose, so the checks below can show that a command
        // carries a radius, width or file just for the shapes that use it.
        image.cornerRadius = 30;
        image.ringWidth = 20;
        image.file = "ui/coin.png";

        std::vector<DrawCommand> commands = engine.draw().commands;
        if (c.drawnAmount < 0) {
            EXPECT_TRUE(commands.empty());
        } else {
            // Must be an ASSERT, since the lines below index the first command. A failure ends the
            // whole test, not just this case.
            ASSERT_EQ(commands.size(), 1u);
            EXPECT_EQ(commands[0].shape, c.drawnShape);
            EXPECT_EQ(commands[0].fill, c.fill);
            EXPECT_FLOAT_EQ(commands[0].fillAmount, c.drawnAmount);
            // The radius of 30 and the ring width of 20 are canvas units too, so they halve to 15
            // and 10.
            EXPECT_FLOAT_EQ(commands[0].cornerRadius, c.shape == ImageShape::RoundedRect ? 15 : 0);
            EXPECT_FLOAT_EQ(commands[0].ringWidth,
                            c.shape == ImageShape::Ring || c.shape == ImageShape::Spinner ? 10 : 0);
            EXPECT_EQ(commands[0].image, c.shape == ImageShape::File ? "ui/coin.png" : "");
            EXPECT_THAT(commandRect(commands[0]), RectNear(Rect{220, 430, 100, 100}));
        }
        // The element has to be gone before the next case, which expects exactly one command or
        // none.
        engine.scene().destroy(o);
        frame();
    }
}

// The elements keep their defaults apart from the shape: the ring is given no width, the picture
// no file and the label no string.
TEST_F(DrawTest, ShapesWithNothingToShowDrawNothing) {
    Image& ring = element("Ring").addComponent<Image>();
    ring.shape = ImageShape::Ring;
    Image& picture = element("Picture").addComponent<Image>();
    picture.shape = ImageShape::File;
    element("Label").addComponent<Text>();
    EXPECT_TRUE(engine.draw().commands.empty());
}

TEST_F(DrawTest, TextLeavesLayoutToTheBackendInScreenPixels) {
    Text& text = element("Score", {.sizeDelta = {600, 120}}).addComponent<Text>();
    text.text = "Größte Punktzahl";
    text.fontSize = 48;
    text.bold = true;
    text.wrap = true;
    text.horizontalAlign = engine::HorizontalAlign::Left;
    text.verticalAlign = engine::VerticalAlign::Top;

    // The string arrives whole in a single command, with wrapping and alignment passed on as
    // settings; no lines are broken here.
    std::vector<DrawCommand> commands = engine.draw().commands;
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].shape, Shape::Text);
    EXPECT_EQ(commands[0].text, "Größte Punktzahl");
    EXPECT_FLOAT_EQ(commands[0].fontSize, 24);
    EXPECT_FLOAT_EQ(commands[0].minFontSize, 24 * 0.6f) << "shrinks to 60% of its size unless told";
    EXPECT_TRUE(commands[0].bold);
    EXPECT_TRUE(commands[0].wrap);
    EXPECT_EQ(commands[0].horizontalAlign, engine::HorizontalAlign::Left);
    EXPECT_EQ(commands[0].verticalAlign, engine::VerticalAlign::Top);
    EXPECT_EQ(commands[0].color, engine::colors::black);
    EXPECT_THAT(commandRect(commands[0]), RectNear(Rect{120, 450, 300, 60}));

    // An explicit minimum is a size in canvas units, not a share of the font size, so 30 becomes
    // 15 where the default gave 14.4.
    text.minFontSize = 30;
    EXPECT_FLOAT_EQ(engine.draw().commands[0].minFontSize, 15);
}

TEST_F(DrawTest, ASmallUiDrawsAboveTheWorldInHierarchyOrderClippedByItsMasks) {
    // The file name serves as a label, so that each picture can be recognised in the draw list
    // later.
    auto picture = [](Object& o, const char* file) {
        Image& image = o.addComponent<Image>();
        image.shape = ImageShape::File;
        image.file = file;
    };
    Object& popupCanvas = engine.scene().createObject("PopupCanvas");
    // The popup's dialog is built before the other elements yet must be drawn last, which shows
    // that the sorting order outranks the order of creation.
    popupCanvas.addComponent<Canvas>().sortingOrder = 2;
    picture(element(popupCanvas, "Dialog"), "dialog");

    engine::SpriteRenderer& sprite = engine.scene().createObject("Tile").addComponent<engine::SpriteRenderer>();
    sprite.shape = Shape::Image;
    sprite.image = "tile";

    picture(element("Background", {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {0, 0}}), "background");
    Object& viewport = element("Viewport", {.sizeDelta = {400, 400}});  // pixels 170..370 × 380..580
    viewport.addComponent<RectMask>();
    // The image sits on the masking object itself and is expected without a clip: a mask cuts its
    // children, not its own object.
    picture(viewport, "viewport");
    picture(element(viewport, "Row0", {.anchoredPosition = {0, 100}, .sizeDelta = {400, 200}}), "row0");
    // Shifted by 75 pixels and 100 tall, this row sticks out of the viewport by 25. It is still
    // drawn, and the clip does the cutting.
    picture(element(viewport, "Row1", {.anchoredPosition = {0, -150}, .sizeDelta = {400, 200}}), "row1");
    // Shifted by 300 pixels, this row lies wholly outside the viewport and must produce no
    // command.
    picture(element(viewport, "Row2", {.anchoredPosition = {0, -600}, .sizeDelta = {400, 200}}), "row2");
    // The centre is at 270 + 75 = 345, so this mask spans 245 to 445 across. The viewport ends at
    // 370, which leaves the 125 pixels of width in innerClip.
    Object& inner = element(viewport, "Inner", {.anchoredPosition = {150, 0}, .sizeDelta = {400, 200}});
    inner.addComponent<RectMask>();
    picture(element(inner, "Item", {.sizeDelta = {1000, 1000}}), "item");
    Object& hidden = element("Hidden");
    picture(hidden, "hidden");
    hidden.setActive(false);
    element("Title").addComponent<Text>().text = "Songs";
    // Has no canvas above it, so it is not drawn.
    picture(engine.scene().createObject("Stray"), "stray");

    struct Drawn {
        std::string what;
        int layer;
        std::optional<Rect> clip;
    };
    std::vector<Drawn> drawn;
    for (const DrawCommand& c : engine.draw().commands) {
        drawn.push_back({c.shape == Shape::Text ? c.text : c.image, c.layer, c.clip});
    }

    const Rect viewportClip{170, 380, 200, 200};
    const Rect innerClip{245, 430, 125, 100};
    const std::vector<std::string> order{"tile", "background", "viewport", "row0", "row1", "item", "Songs", "dialog"};
    // The count is checked first: an extra command would mean that row2, the hidden image or the
    // stray one got through, and the loop indexes drawn by the length of order.
    ASSERT_EQ(drawn.size(), order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        SCOPED_TRACE(order[i]);
        EXPECT_EQ(drawn[i].what, order[i]);
        // World sprites are on layer 0. The fixture's canvas draws on 1 and the popup, with a
        // sorting order of 2, on 3.
        EXPECT_EQ(drawn[i].layer, order[i] == "tile" ? 0 : order[i] == "dialog" ? 3 : 1);
        bool clipped = order[i] == "row0" || order[i] == "row1" || order[i] == "item";
        ASSERT_EQ(drawn[i].clip.has_value(), clipped);
        if (clipped) {
            // The clip is the overlap of the masks above an element, not of the element's own
            // rectangle, so both rows carry the full viewport.
            EXPECT_THAT(*drawn[i].clip, RectNear(order[i] == "item" ? innerClip : viewportClip));
        }
    }
}

TEST_F(DrawTest, APanelScaledToNothingVanishesWithItsChildren) {
    Object& panel = element("Panel", {.sizeDelta = {600, 600}});
    panel.addComponent<Image>();
    element(panel, "Label").addComponent<Text>().text = "Continue?";

    // Zero in x and y is enough, even with z left at 1. At half scale the image and the label both
    // come back, giving two commands.
    panel.transform().localScale = {0, 0, 1};
    EXPECT_TRUE(engine.draw().commands.empty());
    panel.transform().localScale = {0.5f, 0.5f, 1};
    EXPECT_EQ(engine.draw().commands.size(), 2u);
}

}  // namespace
}  // namespace keyfall::ui::testing
