#pragma once

#include <vector>

#include "catalog/song_info.h"
#include "menu/song_list/scrollable_list_adapter.h"
#include "platform/engine/objects/component.h"

namespace keyfall::menu {

// A second song list on a virtualizing scroll view, with a fixed list of its own that the song store
// knows nothing of. It sits on the scroll view's viewport and builds its adapter there.
class ScrollableListController : public engine::Component {
public:
    // The layout and the item template are set by the scene.
    MyParams adapterParams;
    MyScrollRectAdapter* adapter = nullptr;
    std::vector<catalog::SongInfoRef> songs;

    void start() override;
    void onDestroy() override;

    // Scrolls to the eleventh item over a second, when there is one. Before the first frame, when there
    // is no adapter yet, these three do nothing.
    void ScrollToItemWithIndex10();
    // Scrolls towards item 122345 over a second, which in a short list is its end.
    void test();
    // Tells the adapter that the viewport's size changed.
    void test2();

private:
    engine::Routine delayedSetup();
    engine::Routine refreshItems();
};

}  // namespace keyfall::menu
