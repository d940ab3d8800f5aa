/*
 * Checks an adapter that lays out items of differing sizes along either axis and recycles the
 * holders that leave the view. A small subclass supplies sizes from a vector, builds a root for a
 * holder that has none and records what it binds. The fixture's show() initialises the adapter,
 * stores the sizes and then announces the count, which is the order the adapter's callbacks depend
 * on. Tests then scroll, resize or dispose, and read back the visible holders, their screen boxes
 * and the scroll limits, in canvas units of half a pixel.
 */
#include "platform/engine/ui/lists/scroll_view_adapter.h"

#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/engine/ui/widgets/image.h"
#include "tests/ui/ui_test.h"

namespace keyfall::ui::testing {
namespace {

// An adapter over items of the given sizes that counts the roots it builds and the bindings it does.
class SizedItems : public ScrollViewAdapter {
public:
    std::vector<float> sizes;
    int rootsBuilt = 0;
    std::vector<int> bound;

protected:
    // The bounds-checked access throws if the adapter asks for an item outside the sizes given.
    float itemSize(int itemIndex) override { return sizes.at(static_cast<std::size_t>(itemIndex)); }
    std::unique_ptr<ScrollViewHolder> createViewHolder() override { return std::make_unique<ScrollViewHolder>(); }
    void updateViewHolder(ScrollViewHolder& holder) override {
        // Only a new holder lacks a root. A recycled one comes back with its root and needs just
        // the new binding, so the count of roots built is the count of holders in real use.
        if (holder.root == nullptr) {
            holder.root = &viewport().createChild("Item");
            holder.root->addComponent<RectTransform>();
            holder.root->addComponent<Image>();
            ++rootsBuilt;
        }
        bound.push_back(holder.itemIndex);
    }
};

std::vector<int> shownIndices(const ScrollViewAdapter& adapter) {
    std::vector<int> indices;
    for (const ScrollViewHolder* holder : adapter.visibleViewHolders()) indices.push_back(holder->itemIndex);
    return indices;
}

// A viewport of 800 × 1000 canvas units (400 × 500 pixels, x 70..470, y 230..730).
class ScrollViewAdapterTest : public UiTest {
protected:
    ScrollViewAdapterTest() : view(element("Scroller", {.sizeDelta = {800, 1000}})) {
        view.addComponent<Image>().color = engine::colors::clear;
        adapter = &view.addComponent<SizedItems>();
        frame();
    }

    void show(std::vector<float> sizes, ScrollViewParams params = {}) {
        adapter->initialize(params);
        // The sizes must be in place before the count changes, because itemSize() reads them as
        // the adapter lays the items out.
        adapter->sizes = std::move(sizes);
        adapter->changeItemsCount(static_cast<int>(adapter->sizes.size()));
    }
    Rect itemRect(int index) const {
        const ScrollViewHolder* holder = adapter->viewHolderOf(index);
        // A holder exists only while its item is in view; for any other item the test fails here
        // rather than on a null pointer.
        if (holder == nullptr) {
            ADD_FAILURE() << "item " << index << " is not in view";
            return {};
        }
        return screenRect(*holder->root->getComponent<RectTransform>());
    }

    Object& view;
    SizedItems* adapter = nullptr;
};

TEST_F(ScrollViewAdapterTest, ItemsOfTheirOwnSizesFollowEachOtherAlongEitherAxis) {
    struct Case {
        ScrollAxis axis;
        Rect first, second, third;
    };
    // Items 300, 100 and 800 long with 20 between; the third reaches past a 1000-unit viewport's end.
    const Case cases[] = {
        {ScrollAxis::Vertical, {70, 580, 400, 150}, {70, 520, 400, 50}, {70, 110, 400, 400}},
        {ScrollAxis::Horizontal, {70, 230, 150, 500}, {230, 230, 50, 500}, {290, 230, 400, 500}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.axis == ScrollAxis::Vertical ? "vertical" : "horizontal");
        float across = c.axis == ScrollAxis::Vertical ? 1000.f : 800.f;
        // Both cases run on one adapter, so showing again must replace the earlier axis and items.
        // Vertically, item 0 takes 150 pixels below 730, then a 10 pixel gap puts item 1 at
        // 520..570. Item 3 would start at 1260, beyond either viewport.
        show({300, 100, 800, 200, 200}, {.axis = c.axis, .spacing = 20});
        EXPECT_EQ(shownIndices(*adapter), (std::vector<int>{0, 1, 2}));
        EXPECT_THAT(itemRect(0), RectNear(c.first));
        EXPECT_THAT(itemRect(1), RectNear(c.second));
        EXPECT_THAT(itemRect(2), RectNear(c.third));
        EXPECT_FLOAT_EQ(adapter->maxScrollPosition(), 300 + 100 + 800 + 200 + 200 + 4 * 20 - across);
    }
}

TEST_F(ScrollViewAdapterTest, ScrollingRecyclesTheHoldersThatLeaveTheView) {
    show(std::vector<float>(100, 200));
    EXPECT_EQ(shownIndices(*adapter), (std::vector<int>{0, 1, 2, 3, 4}));
    // Steps of 150 are shorter than an item, so no item is jumped over. The loop ends at 18900 and
    // the call after it goes to the very end, 100 * 200 - 1000 = 19000.
    for (float position = 0; position < 19000; position += 150) adapter->setScrollPosition(position);
    adapter->setScrollPosition(19000);
    EXPECT_EQ(shownIndices(*adapter), (std::vector<int>{95, 96, 97, 98, 99}));
    EXPECT_EQ(adapter->rootsBuilt, 6) << "five in view and one more while between items";
    EXPECT_EQ(adapter->bound.size(), 100u) << "every item bound once on its way into view";
    int activeRoots = 0;
    for (std::size_t i = 0; i < view.childCount(); ++i) activeRoots += view.child(i).activeSelf() ? 1 : 0;
    EXPECT_EQ(activeRoots, 5) << "a pooled holder's root is hidden";
}

TEST_F(ScrollViewAdapterTest, DragAndWheelMoveTheContentWithinItsEnds) {
    show(std::vector<float>(7, 200));  // 1400 units, 400 of them out of view
    drag({270, 300}, {270, 400});
    EXPECT_FLOAT_EQ(adapter->scrollPosition(), 200) << "100 pixels up are 200 canvas units";
    // Asks for 800 more units and is held at the limit of 400. The wheel then takes 300 off, and
    // its second turn is held at 0.
    drag({270, 300}, {270, 700});
    EXPECT_FLOAT_EQ(adapter->scrollPosition(), 400);
    wheel({270, 500}, 3);
    EXPECT_FLOAT_EQ(adapter->scrollPosition(), 100);
    wheel({270, 500}, 3);
    EXPECT_FLOAT_EQ(adapter->scrollPosition(), 0);

    show(std::vector<float>(7, 200), {.axis = ScrollAxis::Horizontal});  // 1400 units, 600 out of view
    drag({400, 500}, {300, 500});
    EXPECT_FLOAT_EQ(adapter->scrollPosition(), 200) << "a finger moving left moves on towards the end";
    // 350 pixels to the right would go back 700 units from 200, so the position stops at 0.
    drag({100, 500}, {450, 500});
    EXPECT_FLOAT_EQ(adapter->scrollPosition(), 0);
}

TEST_F(ScrollViewAdapterTest, OnlyAVisibleItemTakesANewSize) {
    show(std::vector<float>(20, 200));
    struct Case {
        int item;
        float size;
        float answer;
    };
    // Item 1 is in view and its new size is returned. A refusal answers -1: item 10 is out of
    // view, sizes of 0 and -30 are not positive, and item 25 is past the last of 20.
    const Case cases[] = {{1, 500, 500}, {10, 500, -1}, {0, 0, -1}, {0, -30, -1}, {25, 500, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "item " << c.item << " to " << c.size);
        EXPECT_EQ(adapter->requestChangeItemSizeAndUpdateLayout(c.item, c.size), c.answer);
    }
    // Checked after the refused requests too, so they must have left the layout alone. Item 1
    // keeps its top at 630 and grows down to 380.
    EXPECT_THAT(itemRect(1), RectNear(Rect{70, 380, 400, 250}));
    EXPECT_THAT(itemRect(2), RectNear(Rect{70, 280, 400, 100})) << "the items after it moved down";
    EXPECT_FLOAT_EQ(adapter->maxScrollPosition(), 19 * 200 + 500 - 1000);
}

TEST_F(ScrollViewAdapterTest, SmoothScrollGlidesToAnItemAndStopsAtTheContentsEnd) {
    struct Case {
        int item;
        float end;
    };
    // 30 items of 200: item 5 starts at 1000, the content ends 5000 units down.
    const Case cases[] = {{5, 1000}, {122345, 5000}, {0, 0}, {29, 5000}};
    show(std::vector<float>(30, 200));
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "item " << c.item);
        float from = adapter->scrollPosition();
        adapter->smoothScrollTo(c.item, 1);
        // A duration of 1 must still be under way after these 30 frames and be over after the 31
        // that follow.
        for (int i = 0; i < 30; ++i) frame();
        float halfway = adapter->scrollPosition();
        EXPECT_GT(std::fabs(halfway - from), 0.f);
        EXPECT_LT(std::fabs(halfway - from), std::fabs(c.end - from));
        for (int i = 0; i < 31; ++i) frame();
        EXPECT_FLOAT_EQ(adapter->scrollPosition(), c.end);
    }
    EXPECT_THROW(adapter->smoothScrollTo(-1, 1), std::out_of_range);
}

TEST_F(ScrollViewAdapterTest, ADragStopsASmoothScroll) {
    show(std::vector<float>(30, 200));
    adapter->smoothScrollTo(20, 1);
    // One frame sets the glide going before the drag takes over. The 60 frames afterwards would
    // have carried it on to item 20 had it survived.
    frame();
    drag({270, 300}, {270, 400});
    float afterDrag = adapter->scrollPosition();
    for (int i = 0; i < 60; ++i) frame();
    EXPECT_FLOAT_EQ(adapter->scrollPosition(), afterDrag);
}

TEST_F(ScrollViewAdapterTest, ANewViewportSizeTakesEffectWhenTheAdapterIsTold) {
    show(std::vector<float>(30, 200));
    view.getComponent<RectTransform>()->setSizeDelta({800, 1600});
    frame();
    // Still five items, though the taller viewport has room for 1600 / 200 = 8: a passing frame
    // does not make the adapter measure again.
    EXPECT_EQ(shownIndices(*adapter).size(), 5u) << "laid out for the size it measured";
    adapter->onViewportSizeChanged();
    EXPECT_EQ(shownIndices(*adapter), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_FLOAT_EQ(adapter->maxScrollPosition(), 6000 - 1600);
}

TEST_F(ScrollViewAdapterTest, DisposeDestroysEveryRootAndNeedsANewInitialisation) {
    show(std::vector<float>(30, 200));
    // Going away and back puts holders through recycling, so dispose() has more to deal with than
    // a first layout.
    adapter->setScrollPosition(1000);
    adapter->setScrollPosition(0);
    adapter->dispose();
    frame();
    EXPECT_EQ(view.childCount(), 0u) << "roots in view and in the pool alike";
    EXPECT_FALSE(adapter->isInitialized());
    EXPECT_TRUE(adapter->visibleViewHolders().empty());
    // A disposed adapter refuses a new count until it is initialised again, which show() does
    // first.
    EXPECT_THROW(adapter->changeItemsCount(3), std::logic_error);
    show({200, 200});
    EXPECT_EQ(shownIndices(*adapter), (std::vector<int>{0, 1}));
}

}  // namespace
}  // namespace keyfall::ui::testing
