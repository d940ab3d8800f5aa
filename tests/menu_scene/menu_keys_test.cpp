// The desktop's keys in the menu: a highlighted row that the arrows and page keys move and keep in
// view, Return to play or buy it, and typing that goes to the search box.

#include "app/scenes/menu/menu_keys.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "menu/launcher/menu_wrapper.h"
#include "menu/screens/canvas_controller.h"
#include "menu/song_list/scroll_index_callback.h"
#include "platform/engine/ui/layout/rect_transform.h"
#include "platform/engine/ui/lists/loop_vertical_list.h"
#include "platform/engine/ui/widgets/input_field.h"
#include "tests/menu_scene/menu_world.h"

namespace keyfall::testing {
namespace {

using engine::InputEvent;
using engine::Key;

// GoogleTest builds a new fixture for each test, so each test starts with a newly opened menu in
// which no row is highlighted and highlighted() gives -1.
class MenuKeyboard : public ::testing::Test {
protected:
    void SetUp() override { world.open(); }
    // Press and release go into separate frames, so the menu sees the key held for one frame. Both
    // frames have run on return, so callers can check the result at once.
    void key(Key which) {
        world.engine().queueInput(InputEvent::keyDown(which));
        world.frames(1);
        world.engine().queueInput(InputEvent::keyUp(which));
        world.frames(1);
    }
    int highlighted() { return world.screen().canvas->object().getComponent<app::MenuKeys>()->highlighted(); }
    // Whether the row of an item lies wholly inside the list's viewport.
    bool inView(int index) {
        // Positions are measured downwards from the top of the list's content. The visible window
        // runs from the scroll position to that plus the viewport's height, and half a unit of
        // slack at either end absorbs float rounding. The spacing counts towards where a row
        // starts but not towards its own height, so a row flush with the bottom edge still counts
        // as in view.
        ui::LoopVerticalList& list = *world.screen().songList;
        const float stride = list.rowHeight + list.spacing;
        const float top = static_cast<float>(index) * stride;
        const float view = ui::RectTransform::require(list.object()).rect().height;
        return top >= list.scrollPosition() - 0.5f && top + list.rowHeight <= list.scrollPosition() + view + 0.5f;
    }
    MenuWorld world;
};

TEST_F(MenuKeyboard, ArrowsAndPageKeysMoveTheHighlightAndKeepItInView) {
    // With nothing highlighted yet, the first Down lands on item 0 rather than item 1, so three
    // presses in all reach item 2.
    key(Key::Down);
    EXPECT_EQ(highlighted(), 0);
    key(Key::Down);
    key(Key::Down);
    EXPECT_EQ(highlighted(), 2);
    key(Key::Up);
    EXPECT_EQ(highlighted(), 1);
    key(Key::End);
    EXPECT_EQ(highlighted(), 249);
    EXPECT_TRUE(inView(249));
    key(Key::PageUp);
    // How far a page goes depends on the viewport's height, so only the direction is checked, and
    // that the new row is visible.
    EXPECT_LT(highlighted(), 249);
    EXPECT_TRUE(inView(highlighted()));
    key(Key::Home);
    EXPECT_EQ(highlighted(), 0);
    EXPECT_TRUE(inView(0));
    // Up on the first row stays there: it neither wraps to the last song nor clears the highlight.
    key(Key::Up);
    EXPECT_EQ(highlighted(), 0);
}

TEST_F(MenuKeyboard, ReturnPlaysTheHighlightedSong) {
    key(Key::Down);
    key(Key::Return);
    EXPECT_TRUE(world.launcher().circleLoading->activeSelf());
    world.runUntil([this] { return world.launcher().instantiedTemplateMultiplayer != nullptr; }, 10);
}

TEST_F(MenuKeyboard, ReturnOnALockedSongTriesToBuyIt) {
    const auto& songs = *world.screen().canvas->songs;
    const auto locked = std::find_if(songs.begin(), songs.end(), [](const auto& s) { return !s->isUnlock; });
    ASSERT_NE(locked, songs.end());
    // The loop includes the locked song itself because the first press only reaches item 0: a song
    // at index 3 takes four presses.
    for (auto at = songs.begin(); at <= locked; ++at) key(Key::Down);
    key(Key::Return);
    EXPECT_TRUE(world.dialogOpen("notEnoughFunds"));
}

TEST_F(MenuKeyboard, TypingOnTheSearchTabGoesToTheSearchBox) {
    world.tab("search");
    // The box is never clicked: typing alone has to focus it, and the text that caused the focus
    // must not be lost.
    world.engine().queueInput(InputEvent::typed("señ"));
    world.frames(2);
    EXPECT_TRUE(world.screen().searchBox->isFocused());
    EXPECT_EQ(world.screen().searchBox->text(), "señ");
}

TEST_F(MenuKeyboard, TheSearchBoxTakesItsEditingKeysAndTheListKeepsItsHighlight) {
    world.tab("search");
    world.engine().queueInput(InputEvent::typed("first snow"));
    world.frames(2);
    ui::InputField& box = *world.screen().searchBox;
    // The caret starts after the ten characters of "first snow", so five steps left put it at 5,
    // right behind "first".
    for (int i = 0; i < 5; ++i) key(Key::Left);
    EXPECT_EQ(box.caret(), 5u);
    // Control's press is queued without a frame of its own, so it arrives just ahead of Backspace
    // and stays down through it. Together they delete the word before the caret and leave the
    // space that followed it.
    world.engine().queueInput(InputEvent::keyDown(Key::Control));
    key(Key::Backspace);
    world.engine().queueInput(InputEvent::keyUp(Key::Control));
    world.frames(1);
    EXPECT_EQ(box.text(), " snow");
    key(Key::End);
    EXPECT_EQ(box.caret(), 5u);
    key(Key::Home);
    EXPECT_EQ(box.caret(), 0u);
    EXPECT_EQ(highlighted(), -1) << "Home and End in the box move no row's highlight";
    // Half a second of idle frames shows that nothing rewrites the edited text later on.
    world.frames(30);
    EXPECT_EQ(world.screen().searchBox->text(), " snow");
}

}  // namespace
}  // namespace keyfall::testing
