/*
 * Checks what the engine hands to a backend for drawing: sprites and texts are placed in a scene,
 * and the resulting bounds or draw commands are compared with figures worked out by hand. The 540
 * x 960 window shows 10 world units from top to bottom, so one unit is 96 pixels, and the expected
 * pixel values rest on that scale.
 */
#include <gtest/gtest.h>

#include "platform/engine/drawing/sprite_renderer.h"
#include "platform/engine/engine.h"

namespace keyfall::engine {
namespace {

class DrawTest : public ::testing::Test {
protected:
    DrawTest() { engine.setScreenSize(540, 960); }

    // Draw commands are told apart by colour here: the red channel carries the sorting order, so a
    // test can see which sprite a command came from.
    SpriteRenderer& sprite(const std::string& name, Vec3 position, int order, Object* parent = nullptr) {
        Object& o = parent ? parent->createChild(name) : engine.scene().createObject(name);
        o.transform().localPosition = position;
        auto& s = o.addComponent<SpriteRenderer>();
        s.sortingOrder = order;
        s.color = {static_cast<float>(order), 0, 0, 1};
        return s;
    }
    Engine engine;
};

TEST_F(DrawTest, SpriteBoundsFollowScaleAndRotation) {
    SpriteRenderer& s = sprite("tile", {1, 2, 0}, 0);
    s.size = {2, 1};
    s.transform().localScale = {0.5f, 3, 1};
    // The size is multiplied by the scale on each axis: 2 * 0.5 is 1 wide and 1 * 3 is 3 high. The
    // quarter turn below swaps the two.
    Bounds b = s.bounds();
    EXPECT_NEAR(b.center.x, 1, 1e-5f);
    EXPECT_NEAR(b.size().x, 1, 1e-5f);
    EXPECT_NEAR(b.size().y, 3, 1e-5f);
    s.transform().localRotation = 90;
    b = s.bounds();
    EXPECT_NEAR(b.size().x, 3, 1e-5f);
    EXPECT_NEAR(b.size().y, 1, 1e-5f);
}

TEST_F(DrawTest, ALowerLeftPivotPutsTheSpriteCornerOnTheObject) {
    SpriteRenderer& s = sprite("tile", {1, 2, 0}, 0);
    s.size = {2, 1};
    s.pivot = {0, 0};
    s.transform().localScale = {0.5f, 3, 1};
    const Bounds b = s.bounds();
    // With the pivot at the corner, the 1 x 3 sprite grows right and up from (1, 2) to (2, 5)
    // instead of spreading around it.
    EXPECT_NEAR(b.min().x, 1, 1e-5f);
    EXPECT_NEAR(b.min().y, 2, 1e-5f);
    EXPECT_NEAR(b.max().x, 2, 1e-5f);
    EXPECT_NEAR(b.max().y, 5, 1e-5f);
}

TEST_F(DrawTest, CommandsAreInScreenPixelsSortedByOrderAndSkipInactiveObjects) {
    SpriteRenderer& front = sprite("front", {0, 0, 0}, 2);
    sprite("back", {0, 0, 0}, 1);
    SpriteRenderer& hidden = sprite("hidden", {0, 0, 0}, 0);
    hidden.object().setActive(false);
    SpriteRenderer& disabled = sprite("disabled", {0, 0, 0}, 0);
    disabled.setEnabled(false);
    front.size = {5.625f, 2.5f};

    DrawList list = engine.draw();
    // Four sprites were made; the one on an inactive object and the one whose component is
    // disabled yield no command.
    ASSERT_EQ(list.commands.size(), 2u);
    EXPECT_EQ(list.commands[0].color.r, 1);
    const DrawCommand& c = list.commands[1];
    EXPECT_EQ(c.color.r, 2);
    EXPECT_NEAR(c.corners[0].x, 0, 1e-3f);
    // The sprite is 2.5 * 96 = 240 pixels high around the middle at 480, so it runs from 360 to
    // 600.
    EXPECT_NEAR(c.corners[0].y, 360, 1e-3f);
    EXPECT_NEAR(c.corners[2].x, 540, 1e-3f);
    EXPECT_NEAR(c.corners[2].y, 600, 1e-3f);
    EXPECT_NEAR(c.width(), 540, 1e-3f);
    EXPECT_NEAR(c.height(), 240, 1e-3f);
}

TEST_F(DrawTest, WorldTextCarriesItsSizeInPixels) {
    Object& o = engine.scene().createObject("label");
    o.transform().localScale = {2, 2, 1};
    auto& text = o.addComponent<TextMesh>();
    text.text = "x2";
    text.fontSize = 0.5f;
    DrawList list = engine.draw();
    ASSERT_EQ(list.commands.size(), 1u);
    EXPECT_EQ(list.commands[0].shape, Shape::Text);
    // The object's scale counts too: 0.5 * 2 * 96 is 96 pixels. The minimum set below follows the
    // same way, 0.4 * 2 * 96 = 76.8.
    EXPECT_NEAR(list.commands[0].fontSize, 96, 1e-3f);
    EXPECT_NEAR(list.commands[0].minFontSize, 96 * 0.6f, 1e-3f) << "shrinks to 60% of its size unless told";

    text.minFontSize = 0.4f;
    EXPECT_NEAR(engine.draw().commands[0].minFontSize, 76.8f, 1e-3f);
}

TEST_F(DrawTest, AnOutlinedTextDrawsItsRimBehindItAndFadesItWithIt) {
    Object& o = engine.scene().createObject("word");
    auto& text = o.addComponent<TextMesh>();
    text.text = "Great";
    text.fontSize = 0.5f;
    text.color = {0.3f, 0.3f, 0.3f, 0.5f};
    text.outline = colors::white;
    text.outlineWidth = 0.05f;
    DrawList list = engine.draw();
    list.sort();
    // Eight copies of the text make up the rim, and the ninth command is the word itself.
    ASSERT_EQ(list.commands.size(), 9u);
    const DrawCommand& word = list.commands.back();
    EXPECT_EQ(word.color.r, 0.3f) << "the letters come last, over their rim";
    float farthest = 0;
    // Stops one short of the end, since the last command is the word and not part of the rim.
    for (std::size_t i = 0; i + 1 < list.commands.size(); ++i) {
        const DrawCommand& rim = list.commands[i];
        EXPECT_EQ(rim.text, "Great");
        EXPECT_EQ(rim.color.r, 1);
        // The outline colour is opaque white, so this half alpha can only come from the text's own
        // colour.
        EXPECT_NEAR(rim.color.a, 0.5f, 1e-6f) << "the rim fades with the word";
        const float dx = rim.center().x - word.center().x;
        const float dy = rim.center().y - word.center().y;
        farthest = std::max(farthest, std::sqrt(dx * dx + dy * dy));
    }
    EXPECT_NEAR(farthest, 0.05f * 96, 1e-3f) << "the rim reaches its width in pixels";
}

}  // namespace
}  // namespace keyfall::engine
