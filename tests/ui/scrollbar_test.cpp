/*
 * Checks that a scrollbar turns its value and size into a handle position, and turns drags back
 * into values. The fixture builds a bar with a sliding area and a handle, links the handle before
 * the first frame and collects what the listeners hear. The expected numbers follow from the
 * handle's travel, which is the bar's length less the handle's: 500 - 100 = 400 pixels at the
 * fixture's size of 0.2.
 */
#include "platform/engine/ui/widgets/scrollbar.h"

#include <vector>

#include "platform/engine/ui/widgets/image.h"
#include "tests/ui/ui_test.h"

namespace keyfall::ui::testing {
namespace {

// Anchors at opposite corners with no extra size make a rect match its parent, so the sliding area
// is exactly as long as the bar.
const Layout filling{.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {0, 0}};

// A bar 20 × 500 pixels (x 260..280, y 230..730) whose handle covers a fifth of it.
class ScrollbarTest : public UiTest {
protected:
    ScrollbarTest() {
        Object& bar = element("Scrollbar", {.sizeDelta = {40, 1000}});
        bar.addComponent<Image>();
        Object& handle = element(element(bar, "SlidingArea", filling), "Handle", filling);
        handle.addComponent<Image>();
        scrollbar = &bar.addComponent<Scrollbar>();
        scrollbar->handleRect = handle.getComponent<RectTransform>();
        scrollbar->setSize(0.2f);
        scrollbar->onValueChanged.addListener([this](float v) { heard.push_back(v); });
        frame();
    }

    // The handle's bottom and top in screen pixels.
    Vec2 handleSpan() const {
        Rect r = screenRect(*scrollbar->handleRect);
        return {r.y, r.yMax()};
    }

    Scrollbar* scrollbar = nullptr;
    std::vector<float> heard;
};

TEST_F(ScrollbarTest, TheHandleSitsAtTheValueAlongTheDirection) {
    struct Case {
        Scrollbar::Direction direction;
        float value;
        float size;
        Vec2 span;
    };
    // The handle is offset by value times travel from the end where the direction starts. At value
    // 0.5 and size 0.5 the travel is 250, so the handle sits 125 below 730, at 355..605. At size 1
    // there is no travel and the value moves nothing.
    const Case cases[] = {
        {Scrollbar::Direction::BottomToTop, 0, 0.2f, {230, 330}},
        {Scrollbar::Direction::BottomToTop, 1, 0.2f, {630, 730}},
        {Scrollbar::Direction::BottomToTop, 0.25f, 0.2f, {330, 430}},
        {Scrollbar::Direction::TopToBottom, 0, 0.2f, {630, 730}},
        {Scrollbar::Direction::TopToBottom, 0.25f, 0.2f, {530, 630}},
        {Scrollbar::Direction::TopToBottom, 0.5f, 0.5f, {355, 605}},
        {Scrollbar::Direction::BottomToTop, 0.5f, 1, {230, 730}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "value " << c.value << " size " << c.size);
        scrollbar->direction = c.direction;
        scrollbar->setSize(c.size);
        scrollbar->setValue(c.value);
        EXPECT_THAT(handleSpan(), VecNear(c.span));
    }
}

TEST_F(ScrollbarTest, DraggingMovesTheValueWithThePointer) {
    struct Case {
        const char* name;
        Scrollbar::Direction direction;
        float from;  // pixel heights of the press and the release
        float to;
        float value;
    };
    // At value 0 the handle covers 230..330, or 630..730 from top to bottom, and 100 pixels of its
    // 400 are 0.25. The last press lands off the handle, which centres on the pointer: released at
    // 500 its bottom is at 450, and 220 / 400 = 0.55.
    const Case cases[] = {
        {"handle centre up", Scrollbar::Direction::BottomToTop, 280, 380, 0.25f},
        {"handle edge up, keeping the grip", Scrollbar::Direction::BottomToTop, 320, 420, 0.25f},
        {"past the end", Scrollbar::Direction::BottomToTop, 280, 900, 1},
        {"top-to-bottom, down", Scrollbar::Direction::TopToBottom, 680, 580, 0.25f},
        {"from the track, centring the handle", Scrollbar::Direction::BottomToTop, 480, 500, 0.55f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scrollbar->direction = c.direction;
        // Resets the value for the next case; the size stays 0.2.
        scrollbar->setValueWithoutNotify(0);
        heard.clear();
        drag({270, c.from}, {270, c.to});
        EXPECT_NEAR(scrollbar->value(), c.value, 1e-4f);
        // Stops the test before back() is called on an empty vector.
        ASSERT_FALSE(heard.empty());
        EXPECT_NEAR(heard.back(), c.value, 1e-4f);
    }
}

TEST_F(ScrollbarTest, ListenersHearEachStepOfADrag) {
    drag({270, 280}, {270, 380});
    // The drag arrives as five moves of 20 pixels, each worth 20 / 400 = 0.05. The press itself,
    // made on the handle, changes no value and is not heard.
    ASSERT_EQ(heard.size(), 5u);
    for (std::size_t i = 0; i < heard.size(); ++i) EXPECT_NEAR(heard[i], 0.05f * static_cast<float>(i + 1), 1e-4f);
}

TEST_F(ScrollbarTest, ListenersHearOnlyChangesOfTheClampedValue) {
    scrollbar->setValue(0.5f);
    scrollbar->setValue(0.5f);
    // Clamped to 1 and heard as 1, which makes the next call no change at all.
    scrollbar->setValue(3);
    scrollbar->setValue(1);
    scrollbar->setValueWithoutNotify(0.2f);
    EXPECT_EQ(heard, (std::vector<float>{0.5f, 1}));
    EXPECT_FLOAT_EQ(scrollbar->value(), 0.2f);
}

TEST_F(ScrollbarTest, AScrollbarWithoutAHandleIsMisuse) {
    element("Bare").addComponent<Scrollbar>();
    // The error comes with the first frame, not with addComponent(), since the handle can only be
    // linked once the component exists.
    EXPECT_THROW(frame(), std::logic_error);
}

}  // namespace
}  // namespace keyfall::ui::testing
