/*
 * Runs the song list in a headless engine and follows it from set-up to destruction. The
 * controller has its adapter and its songs after the first frame, the adapter is initialised three
 * frames later, and a refresh then gives it the item count. After that the adapter lends a small
 * set of roots to the items in view, and scrolling or resizing moves roots between items and the
 * pool. The tests count frames to reach a stage, then read the state through the controller's
 * public adapter and parameters.
 */
#include "menu/song_list/scrollable_list_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/ui/layout/canvas.h"
#include "platform/engine/ui/layout/rect_transform.h"
#include "platform/engine/ui/widgets/button.h"
#include "platform/engine/ui/widgets/image.h"
#include "platform/engine/ui/widgets/text.h"
#include "platform/headless/headless_runner.h"

namespace keyfall::menu {
namespace {

using engine::Object;

std::unique_ptr<Object> uiNode(const std::string& name, engine::Vec2 size = {100, 100}) {
    auto node = std::make_unique<Object>(name);
    node->addComponent<ui::RectTransform>().setSizeDelta(size);
    return node;
}

// A list item 300 units wide and 200 high with the views the list fills.
std::unique_ptr<Object> itemTemplate() {
    auto root = uiNode("Item", {300, 200});
    root->addComponent<ui::Image>();
    // addChild returns the new child, so the chain goes down a level: the Text lands on TitleText
    // inside TitlePanel, not on the root.
    root->addChild(uiNode("TitlePanel")).addChild(uiNode("TitleText")).addComponent<ui::Text>();
    root->addChild(uiNode("Score")).addComponent<ui::Text>();
    Object& button = root->addChild(uiNode("ButtonWrapper")).addChild(uiNode("PlayButton"));
    button.addComponent<ui::Image>();
    button.addComponent<ui::Button>();
    return root;
}

// The list on a viewport 1000 canvas units high (five items) of a 1080 × 1920 canvas.
class ScrollableListControllerTest : public ::testing::Test {
protected:
    ScrollableListControllerTest() {
        Object& canvas = engine.scene().createObject("Canvas");
        canvas.addComponent<ui::Canvas>();
        viewport = &canvas.addChild(uiNode("Scroller", {800, 1000}));
        controller = &viewport->addComponent<ScrollableListController>();
        // The prefab is a function that builds a fresh tree at each call. It has to be set before
        // the first frame runs.
        controller->adapterParams.itemPrefab = itemTemplate;
    }

    // The first frame, the three frames of the delayed set-up and the refresh's tenth of a second.
    void setUpList() { runner.frames(1 + 3 + 7); }

    std::string titleShownAt(int item) const {
        // The cast relies on the adapter's holders being MyItemViewsHolder. An item out of view
        // has no holder, and its null passes through the cast to the check below.
        auto* holder = static_cast<MyItemViewsHolder*>(controller->adapter->viewHolderOf(item));
        return holder ? holder->titleText->text : "(not in view)";
    }

    // The engine comes before the runner because the runner is built from it. The two pointers
    // belong to the scene's objects and are no use once the canvas is destroyed.
    engine::Engine engine;
    headless::HeadlessRunner runner{engine, nullptr};
    Object* viewport = nullptr;
    ScrollableListController* controller = nullptr;
};

TEST_F(ScrollableListControllerTest, TheFixedSongsShowAfterTheDelayedSetUpAndTheRefresh) {
    runner.frames(1);
    ASSERT_NE(controller->adapter, nullptr);
    ASSERT_EQ(controller->songs.size(), 18u);
    EXPECT_EQ(controller->songs[3]->songName, "A Time For Us");
    EXPECT_EQ(controller->songs[3]->scoreUnlock, 6000);
    EXPECT_EQ(controller->songs[17]->songName, "Korobeiniki");
    // The fixed songs share one id, so a test has to tell them apart by index or name.
    for (const auto& song : controller->songs) EXPECT_EQ(song->songId, 1);
    runner.frames(3);
    EXPECT_TRUE(controller->adapter->isInitialized()) << "initialised on the third frame after the first";
    EXPECT_EQ(controller->adapter->itemsCount(), 0);
    // Nine frames have run by the end of this step, and the tenth brings the items. setUpList runs
    // eleven, one more than is needed.
    runner.frames(5);
    EXPECT_EQ(controller->adapter->itemsCount(), 0) << "the refresh waits a tenth of a second";
    runner.frames(1);
    ASSERT_EQ(controller->adapter->itemsCount(), 18);
    EXPECT_EQ(controller->adapter->sizes, std::vector<float>(18, 200)) << "each item as high as the template";
    ASSERT_EQ(controller->adapterParams.data.size(), 18u);
    EXPECT_EQ(controller->adapterParams.data[2].title, "Cannon");

    ui::ScrollViewHolder* first = controller->adapter->viewHolderOf(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->root->name(), "[0]");
    EXPECT_EQ(titleShownAt(0), "Jingle Bell");
    EXPECT_EQ(static_cast<MyItemViewsHolder*>(controller->adapter->viewHolderOf(1))->scoreText->text, "4000");
    EXPECT_EQ(controller->adapter->viewHolderOf(5), nullptr) << "only five items fit the viewport";
}

TEST_F(ScrollableListControllerTest, ARecycledRootIsRenamedAndShowsItsNewItem) {
    setUpList();
    // Item 17 starts at 17 × 200 = 3400, although the list's end already meets the viewport's at
    // 3600 - 1000 = 2600. The last item is in view at either position.
    controller->adapter->setScrollPosition(17 * 200);
    ui::ScrollViewHolder* last = controller->adapter->viewHolderOf(17);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->root->name(), "[17]");
    EXPECT_EQ(titleShownAt(17), "Korobeiniki");
    EXPECT_EQ(titleShownAt(0), "(not in view)");
    // Five items fill the viewport exactly, but an offset between two items cuts across six, hence
    // the limit of six roots.
    EXPECT_LE(viewport->childCount(), 6u) << "roots are reused, not built per item";
}

TEST_F(ScrollableListControllerTest, OnlyAVisibleItemTakesANewSizeIntoSizes) {
    setUpList();
    const Object& second = *controller->adapter->viewHolderOf(1)->root;
    EXPECT_TRUE(controller->adapter->onItemSizeChangeRequested(second, 450));
    EXPECT_EQ(controller->adapter->sizes[1], 450);
    // A size of zero is turned down and the 450 from the call before stays in place.
    EXPECT_FALSE(controller->adapter->onItemSizeChangeRequested(second, 0)) << "the adapter refuses no size";
    EXPECT_EQ(controller->adapter->sizes[1], 450);
    // The taller item pushed the fifth out of view, and its root into the pool.
    const Object* pooled = nullptr;
    // Items 0 to 3 now take 200 + 450 + 200 + 200 = 1050 units, so item 4 starts past the
    // viewport's 1000. A pooled root stays a child of the viewport but is inactive, which is how
    // the loop finds it.
    for (std::size_t i = 0; i < viewport->childCount(); ++i) {
        if (!viewport->child(i).activeSelf()) pooled = &viewport->child(i);
    }
    ASSERT_NE(pooled, nullptr);
    EXPECT_FALSE(controller->adapter->onItemSizeChangeRequested(*pooled, 300)) << "a pooled root shows no item";
    EXPECT_FALSE(controller->adapter->onItemSizeChangeRequested(*viewport, 300));
    EXPECT_EQ(controller->adapter->sizes[1], 450);
}

TEST_F(ScrollableListControllerTest, TheScrollOperationsGlideToTheirItemOrTheEnd) {
    setUpList();
    controller->ScrollToItemWithIndex10();
    runner.frames(61);
    EXPECT_FLOAT_EQ(controller->adapter->scrollPosition(), 10 * 200);
    controller->test();
    // Halfway through, the position must still be short of 2600; a jump straight to the end would
    // fail here.
    runner.frames(30);
    EXPECT_LT(controller->adapter->scrollPosition(), 18 * 200 - 1000);
    runner.frames(31);
    EXPECT_FLOAT_EQ(controller->adapter->scrollPosition(), 18 * 200 - 1000) << "item 122345 is past the end";

    viewport->getComponent<ui::RectTransform>()->setSizeDelta({800, 1600});
    controller->test2();
    // No frame runs between the resize and this check, so test2 itself has to bring the limit up
    // to date: 3600 - 1600 = 2000.
    EXPECT_FLOAT_EQ(controller->adapter->maxScrollPosition(), 18 * 200 - 1600);
}

TEST_F(ScrollableListControllerTest, TenItemsOrFewerOrNoAdapterYetDoNotScroll) {
    // There is no adapter before the first frame, so these three calls have to return without
    // using it.
    controller->ScrollToItemWithIndex10();
    controller->test();
    controller->test2();
    setUpList();
    // Ten items end at index 9, so item 10 does not exist. They could still scroll by 2000 - 1000
    // = 1000 units, so a final position of 0 shows that the call was ignored, not merely limited
    // to the end.
    controller->adapterParams.data.resize(10);
    controller->adapter->changeItemsCount(10);
    controller->ScrollToItemWithIndex10();
    runner.frames(61);
    EXPECT_FLOAT_EQ(controller->adapter->scrollPosition(), 0);
}

TEST_F(ScrollableListControllerTest, AHorizontalListSizesItsItemsByTheTemplatesWidth) {
    // The axis is chosen before the first frame, ahead of the adapter's set-up. Items then start
    // at 0, 300, 600 and 900; the third is partly inside the 800 units and the fourth is outside.
    controller->adapterParams.axis = ui::ScrollAxis::Horizontal;
    setUpList();
    EXPECT_EQ(controller->adapter->sizes, std::vector<float>(18, 300));
    EXPECT_NE(controller->adapter->viewHolderOf(2), nullptr);
    EXPECT_EQ(controller->adapter->viewHolderOf(3), nullptr) << "three items 300 wide fill 800 units";
}

TEST_F(ScrollableListControllerTest, TheListGoesWholeWithItsScreen) {
    setUpList();
    // At 500 the viewport spans 500 to 1500 and cuts across items 2 to 7, so the list is destroyed
    // in mid-scroll with roots in use.
    controller->adapter->setScrollPosition(500);
    // The controller disposes the adapter while the roots it destroys are going already.
    engine.scene().destroy(*viewport->parent());
    runner.frames(1);
    EXPECT_EQ(engine.scene().find("Canvas"), nullptr);
}

}  // namespace
}  // namespace keyfall::menu
