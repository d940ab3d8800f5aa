/*
 * Checks a vertical list that serves a long run of items with a small pool of rows, rebinding them
 * as the content scrolls. The fixture's row template gives its rows a probe that writes to one
 * shared log: rows made, indices bound, clicks received. A test sets options first, then the item
 * count, and lets a frame or refreshCells() bind the rows. It then scrolls by pointer, wheel,
 * scrollbar or direct call, and compares the log and the rows' screen boxes with expected values.
 * Scroll positions are in canvas units, two to a screen pixel, and grow towards the end of the
 * list.
 */
#include "platform/engine/ui/lists/loop_vertical_list.h"

#include <algorithm>
#include <map>
#include <memory>
#include <numeric>
#include <vector>

#include "platform/engine/ui/lists/scroll_cell.h"
#include "platform/engine/ui/widgets/button.h"
#include "platform/engine/ui/widgets/image.h"
#include "platform/engine/ui/widgets/scrollbar.h"
#include "tests/ui/ui_test.h"

namespace keyfall::ui::testing {
namespace {

// What the rows of a list went through.
struct RowLog {
    int created = 0;
    std::vector<int> bound;
    // Has to stay 0, since a row must be awake before it is bound. The count for start() below may
    // rise: fresh rows are bound before their start() has run.
    int boundBeforeAwake = 0;
    int boundBeforeStart = 0;
    std::map<int, int> clicks;
};

// Checks its own lifecycle flags at each binding, so the log tells whether the list bound a row
// too early. The index holds the latest binding only; the fixture uses it to find the row of an
// item and to credit a click.
class RowProbe : public engine::Component, public ScrollCell {
public:
    explicit RowProbe(RowLog& log) : log_(log) {}
    int index = -1;

    void awake() override { awoken_ = true; }
    void start() override { started_ = true; }
    void ScrollCellIndex(int i) override {
        if (!awoken_) ++log_.boundBeforeAwake;
        if (!started_) ++log_.boundBeforeStart;
        index = i;
        log_.bound.push_back(i);
    }

private:
    RowLog& log_;
    bool awoken_ = false;
    bool started_ = false;
};

// Both ends are included: range(0, 4) is 0, 1, 2, 3, 4. The last may be no lower than first - 1,
// which gives an empty result; anything below that turns into a huge unsigned size.
std::vector<int> range(int first, int last) {
    std::vector<int> indices(static_cast<std::size_t>(last - first + 1));
    std::iota(indices.begin(), indices.end(), first);
    return indices;
}

// A viewport of 400 × 500 pixels (x 70..470, y 230..730) showing rows 100 pixels high, each a button.
class LoopVerticalListTest : public UiTest {
protected:
    LoopVerticalListTest() : viewport(element("Songs", {.sizeDelta = {800, 1000}})) {
        // An invisible backdrop gives the pointer something of the list's to hit between rows.
        viewport.addComponent<Image>().color = engine::colors::clear;
        list = &viewport.addComponent<LoopVerticalList>();
        list->rowHeight = 200;
        // With no coasting the content rests where a drag leaves it, so tests can expect exact
        // positions.
        list->inertia = false;
        list->rowTemplate = [this] {
            ++log.created;
            auto row = std::make_unique<Object>("Row");
            row->addComponent<RectTransform>();
            row->addComponent<Image>();
            RowProbe& probe = row->addComponent<RowProbe>(log);
            // The probe is captured by reference and its index read at the time of the click. A
            // pooled row changes items, so an index copied here would credit the wrong one.
            row->addComponent<Button>().onClick.addListener([this, &probe] { ++log.clicks[probe.index]; });
            return row;
        };
    }

    void start(int count) {
        list->setTotalCount(count);
        frame();
    }
    // The indices of the rows in use, top to bottom.
    std::vector<int> shown() const {
        std::vector<int> indices;
        for (std::size_t i = 0; i < viewport.childCount(); ++i) {
            // Reads the probe of an active child without a check, as rowRect() does, so both
            // helpers need a viewport whose active children are all rows. The wheel area test adds
            // another kind of child and calls neither.
            if (viewport.child(i).activeSelf()) indices.push_back(viewport.child(i).getComponent<RowProbe>()->index);
        }
        // Child order need not follow screen order once pooled rows are reused; sorted by index,
        // the rows read from top to bottom.
        std::sort(indices.begin(), indices.end());
        return indices;
    }
    // The screen box of the row showing an item.
    Rect rowRect(int index) const {
        for (std::size_t i = 0; i < viewport.childCount(); ++i) {
            Object& row = viewport.child(i);
            if (row.activeSelf() && row.getComponent<RowProbe>()->index == index) {
                return screenRect(*row.getComponent<RectTransform>());
            }
        }
        // A missing row fails the test here, and the empty box lets the caller's comparison go on
        // without a crash.
        ADD_FAILURE() << "no row shows item " << index;
        return {};
    }
    // Sorting drops the order of binding but keeps duplicates, so equality with a range proves
    // that each index was bound exactly once.
    std::vector<int> sortedBound() const {
        std::vector<int> b = log.bound;
        std::sort(b.begin(), b.end());
        return b;
    }

    Object& viewport;
    LoopVerticalList* list = nullptr;
    RowLog log;
};

TEST_F(LoopVerticalListTest, StartBindsTheRowsTheViewportShows) {
    start(250);
    EXPECT_EQ(log.bound, range(0, 4));
    EXPECT_EQ(log.created, 5);
    EXPECT_EQ(list->firstVisibleIndex(), 0);
    EXPECT_EQ(log.boundBeforeAwake, 0);
    // The five rows are bound in the frame that creates them, after awake() but ahead of start().
    EXPECT_EQ(log.boundBeforeStart, 5);
    EXPECT_THAT(rowRect(0), RectNear(Rect{70, 630, 400, 100}));
    EXPECT_THAT(rowRect(4), RectNear(Rect{70, 230, 400, 100}));
}

TEST_F(LoopVerticalListTest, TheOwnerCanBindRowsBeforeTheFirstFrame) {
    list->setTotalCount(250);
    list->refreshCells();
    EXPECT_EQ(log.bound, range(0, 4));
    EXPECT_EQ(log.boundBeforeAwake, 0);
    frame();
    EXPECT_EQ(log.bound, range(0, 4)) << "the first frame binds nothing again";
}

TEST_F(LoopVerticalListTest, DraggingMovesTheContentWithTheFingerAndRebindsPooledRows) {
    start(250);
    // 300 pixels up are 600 canvas units, or three rows of 200. Items 5, 6 and 7 come into view
    // and are bound; items 3 and 4 keep their rows and are not bound again.
    drag({270, 300}, {270, 600});
    EXPECT_FLOAT_EQ(list->scrollPosition(), 600);
    EXPECT_EQ(list->firstVisibleIndex(), 3);
    EXPECT_EQ(shown(), range(3, 7));
    EXPECT_EQ(sortedBound(), range(0, 7));
    EXPECT_EQ(log.created, 6) << "five rows in view and one more while between rows";
    EXPECT_THAT(rowRect(3), RectNear(Rect{70, 630, 400, 100}));
    EXPECT_TRUE(log.clicks.empty());
}

TEST_F(LoopVerticalListTest, TheContentStopsAtItsEnds) {
    start(7);  // 1400 units of content, 400 of them out of view
    drag({270, 600}, {270, 300});
    EXPECT_FLOAT_EQ(list->scrollPosition(), 0);
    // 400 pixels would be 800 units, so the position is held at the limit of 400.
    drag({270, 300}, {270, 700});
    EXPECT_FLOAT_EQ(list->scrollPosition(), 400);
    EXPECT_EQ(shown(), range(2, 6));
    EXPECT_THAT(rowRect(6), RectNear(Rect{70, 230, 400, 100}));
}

TEST_F(LoopVerticalListTest, TheWheelScrollsTheListUnderThePointer) {
    start(250);
    struct Step {
        Vec2 at;
        float lines;
        float position;
    };
    // A line is worth 100 units and negative lines move towards the end. The steps build on each
    // other: 0 to 300, back to 200, unchanged off the list, then 200 - 1000 is held at 0.
    const Step steps[] = {
        {{270, 480}, -3, 300},
        {{270, 480}, 1, 200},
        {{270, 900}, -3, 200},  // above the list
        {{270, 480}, 10, 0},
    };
    for (const Step& s : steps) {
        wheel(s.at, s.lines);
        EXPECT_FLOAT_EQ(list->scrollPosition(), s.position);
    }
}

TEST_F(LoopVerticalListTest, WithAGlideTheWheelEasesToItsTargetAndABurstAddsUp) {
    list->wheelGlide = 0.7f;
    start(250);
    wheel({270, 480}, -3);
    std::vector<float> seen{list->scrollPosition()};
    // The cap of 60 frames keeps a glide that never settles from hanging the test; isMoving() is
    // checked after the loop.
    for (int i = 0; i < 60 && list->isMoving(); ++i) {
        frame();
        seen.push_back(list->scrollPosition());
    }
    EXPECT_GT(seen[0], 0) << "the content moves in the frame of the notch";
    EXPECT_LT(seen[0], 300) << "but does not jump there";
    // The last step, which snaps the final canvas unit, left out.
    for (std::size_t i = 2; i + 1 < seen.size(); ++i) {
        EXPECT_LE(seen[i] - seen[i - 1], seen[i - 1] - seen[i - 2] + 1e-3f) << "it slows as it nears, step " << i;
    }
    EXPECT_FALSE(list->isMoving());
    EXPECT_FLOAT_EQ(list->scrollPosition(), 300);

    // Notches that come while it glides add to its target; a press holds it where it is.
    for (int i = 0; i < 5; ++i) wheel({270, 480}, -1);
    for (int i = 0; i < 60; ++i) frame();
    EXPECT_FLOAT_EQ(list->scrollPosition(), 800);
    // The target is now 1200, but the press comes before the glide gets there and must cancel the
    // rest of it.
    wheel({270, 480}, -4);
    press({270, 480});
    const float held = list->scrollPosition();
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_FLOAT_EQ(list->scrollPosition(), held);
    EXPECT_FALSE(list->isMoving());
}

TEST_F(LoopVerticalListTest, TheWheelWorksOverTheGapsAndTheWheelAreaButNotThroughWhatIsDrawnOver) {
    // No backdrop on the viewport: between rows the pointer hits nothing of the list's.
    viewport.getComponent<Image>()->raycastTarget = false;
    list->spacing = 40;  // rows at y 730..630, a gap to 610, the next row from there
    // Stretched anchors plus 80 units add 40 on each side, or 20 pixels: the area spans x 50..490,
    // so x 60 is inside it and x 40 is not.
    list->wheelArea =
        &element(viewport, "WheelArea", {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {80, 80}});
    // Drawn after the list, over its bottom 100 pixels (y 230..330).
    element("Dialog", {.anchoredPosition = {0, -400}, .sizeDelta = {800, 200}}).addComponent<Image>();
    start(250);
    struct Spot {
        const char* where;
        Vec2 at;
        bool scrolls;
    };
    const Spot spots[] = {
        {"a row", {270, 680}, true},
        {"the gap between two rows", {270, 620}, true},
        {"the wheel area beside the viewport", {60, 480}, true},
        {"outside the wheel area", {40, 480}, false},
        {"a dialog over the list", {270, 280}, false},
    };
    for (const Spot& s : spots) {
        // Starting again from 0 makes a notch that counts read as exactly 100, whatever the spot
        // before it did.
        list->setScrollPosition(0);
        wheel(s.at, -1);
        EXPECT_FLOAT_EQ(list->scrollPosition(), s.scrolls ? 100 : 0) << s.where;
    }
}

TEST_F(LoopVerticalListTest, ScrollingThroughTheWholeListKeepsThePoolSmall) {
    start(250);
    // 250 rows make 50000 units, less the 1000 in view gives 49000. 490 notches get there and the
    // last ten must change nothing. A notch is half a row, so no item is skipped.
    for (int i = 0; i < 500; ++i) wheel({270, 480}, -1);
    EXPECT_FLOAT_EQ(list->scrollPosition(), 49000);
    EXPECT_EQ(sortedBound(), range(0, 249)) << "each item bound once on the way down";
    EXPECT_LE(log.created, 6);
    EXPECT_EQ(shown(), range(245, 249));
}

TEST_F(LoopVerticalListTest, RefreshingBindsEveryRowInUseAgain) {
    struct Case {
        const char* name;
        int scrollTo;
        int count;
        std::vector<int> shown;
    };
    // In the third case the position of 40000 is past the end of ten items, 2000 units long, so it
    // drops to 1000 and rows 5 to 9 show.
    const Case cases[] = {
        {"same count", 0, 250, range(0, 4)},
        {"fewer items than rows", 0, 3, range(0, 2)},
        {"shrunk below the scroll position", 200, 10, range(5, 9)},
        {"emptied", 100, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list->setTotalCount(250);
        list->scrollToIndex(c.scrollTo);
        frame();
        // Forgets the bindings made while scrolling, so that only those of refreshCells() count.
        // The tally of created rows is kept, which makes the limit of six hold across the cases
        // together.
        log.bound.clear();
        list->setTotalCount(c.count);
        list->refreshCells();
        EXPECT_EQ(shown(), c.shown);
        EXPECT_EQ(sortedBound(), c.shown);
        EXPECT_LE(log.created, 6);
    }
}

TEST_F(LoopVerticalListTest, ClearingEmptiesTheListAndItsRowsServeAgain) {
    start(250);
    list->clearCells();
    EXPECT_EQ(shown(), std::vector<int>{});
    EXPECT_EQ(list->totalCount(), 0);
    EXPECT_EQ(list->firstVisibleIndex(), -1);

    list->setTotalCount(40);
    list->refreshCells();
    EXPECT_EQ(shown(), range(0, 4));
    // Still five: the rows cleared above were kept and bound again, not replaced.
    EXPECT_EQ(log.created, 5);
}

TEST_F(LoopVerticalListTest, ScrollingToAnIndexPutsItsRowAtTheTop) {
    start(250);
    struct Case {
        int index;
        int firstVisible;
        float position;
    };
    // Item 248 starts at 49600, past the last position of 49000, so it cannot reach the top and
    // row 245 is there instead.
    for (Case c : {Case{10, 10, 2000}, Case{248, 245, 49000}, Case{0, 0, 0}}) {
        SCOPED_TRACE(c.index);
        list->scrollToIndex(c.index);
        EXPECT_EQ(list->firstVisibleIndex(), c.firstVisible);
        EXPECT_FLOAT_EQ(list->scrollPosition(), c.position);
        EXPECT_THAT(rowRect(c.firstVisible), RectNear(Rect{70, 630, 400, 100}));
    }
    EXPECT_THROW(list->scrollToIndex(-1), std::out_of_range);
    EXPECT_THROW(list->scrollToIndex(250), std::out_of_range);
}

TEST_F(LoopVerticalListTest, SpacingSeparatesRowsAndCountsInTheRange) {
    list->spacing = 50;
    start(250);
    // Rows start every 250 units, so the fifth would start at 1000, just where the viewport ends,
    // and is not bound.
    EXPECT_EQ(shown(), range(0, 3));
    EXPECT_THAT(rowRect(1), RectNear(Rect{70, 505, 400, 100}));
    list->setScrollPosition(220);  // row 0 ends at 200, so only its spacing is left in view
    EXPECT_EQ(list->firstVisibleIndex(), 1);
}

TEST_F(LoopVerticalListTest, AListUnderAnInactivePanelBindsOnceItShows) {
    viewport.setParent(&element("Panel"), false);
    // Nothing under an inactive parent may build rows, not even on an explicit refreshCells(). The
    // count set meanwhile must be remembered for when the panel shows.
    viewport.parent()->setActive(false);
    list->setTotalCount(250);
    list->refreshCells();
    frame();
    EXPECT_EQ(log.created, 0);

    viewport.parent()->setActive(true);
    frame();
    EXPECT_EQ(log.bound, range(0, 4));
    EXPECT_EQ(log.boundBeforeAwake, 0);
}

TEST_F(LoopVerticalListTest, ATapOnARowClicksItsButton) {
    start(250);
    list->scrollToIndex(20);
    // Row 20 is at the top, y 630..730, so 580 is the middle of row 21.
    tap({270, 580});
    EXPECT_EQ(log.clicks, (std::map<int, int>{{21, 1}}));
}

TEST_F(LoopVerticalListTest, ReleasedWithInertiaTheContentCoastsAndStops) {
    list->inertia = true;
    start(250);
    press({270, 300});
    // 240 pixels over four moves are 480 units, and leave the content with speed at the release.
    for (float y : {360.f, 420.f, 480.f, 540.f}) moveTo({270, y});
    float released = list->scrollPosition();
    EXPECT_FLOAT_EQ(released, 480);
    release({270, 540});

    for (int i = 0; i < 10; ++i) frame();
    float coasting = list->scrollPosition();
    EXPECT_GT(coasting, released);
    for (int i = 0; i < 600; ++i) frame();
    float stopped = list->scrollPosition();
    EXPECT_GT(stopped, coasting);
    frame();
    EXPECT_FLOAT_EQ(list->scrollPosition(), stopped);

    press({270, 480});
    EXPECT_FLOAT_EQ(list->scrollPosition(), stopped) << "a touch holds the content";
}

TEST_F(LoopVerticalListTest, ALinkedScrollbarShowsAndMovesThePosition) {
    const Layout filling{.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {0, 0}};
    Object& bar = element("Scrollbar", {.anchoredPosition = {450, 0}, .sizeDelta = {40, 1000}});
    Object& handle = element(element(bar, "SlidingArea", filling), "Handle", filling);
    handle.addComponent<Image>();
    Scrollbar& scrollbar = bar.addComponent<Scrollbar>();
    scrollbar.handleRect = handle.getComponent<RectTransform>();
    scrollbar.direction = Scrollbar::Direction::TopToBottom;
    // Linked before the first frame. The size becomes the share in view, 1000 / 50000 = 0.02, and
    // the value the position over the range of 49000: 49 notches give 4900, or 0.1.
    list->scrollbar = &scrollbar;
    start(250);
    EXPECT_FLOAT_EQ(scrollbar.size(), 0.02f);
    EXPECT_FLOAT_EQ(scrollbar.value(), 0);

    wheel({270, 480}, -49);
    EXPECT_FLOAT_EQ(scrollbar.value(), 0.1f);

    scrollbar.setValue(0.5f);
    // The list is read after a frame has passed. Half of 49000 is 24500, which is 122.5 rows down,
    // so row 122 is still partly in view.
    frame();
    EXPECT_FLOAT_EQ(list->scrollPosition(), 24500);
    EXPECT_EQ(list->firstVisibleIndex(), 122);
}

}  // namespace
}  // namespace keyfall::ui::testing
