/*
 * Feeds a recycling scroll view with the second song list's items. init stores the settings,
 * changeItemsCount gives each item a starting length, and the view then asks for holders and has
 * them filled from the models by index. The settings are read through a pointer at each use, so
 * the models must be in place before the count announces them.
 */
#include "menu/song_list/scrollable_list_adapter.h"

#include <stdexcept>
#include <string>

#include "platform/engine/engine.h"
#include "platform/engine/ui/layout/rect_transform.h"
#include "platform/engine/ui/widgets/button.h"
#include "platform/engine/ui/widgets/text.h"

namespace keyfall::menu {

namespace {

// Fails with the item's name and the path when either the node or the component is missing, so a
// broken template shows up at its first item and not as a null view later.
template <class T>
T& viewAt(const engine::Object& root, const char* path) {
    const engine::Object* node = root.find(path);
    T* view = node != nullptr ? node->getComponent<T>() : nullptr;
    if (view == nullptr) {
        throw std::logic_error("the list item '" + root.name() + "' has no " + path + " of the needed kind");
    }
    return *view;
}

}  // namespace

void MyItemViewsHolder::collectViews() {
    titleText = &viewAt<ui::Text>(*root, "TitlePanel/TitleText");
    scoreText = &viewAt<ui::Text>(*root, "Score");
    playButton = &viewAt<ui::Button>(*root, "ButtonWrapper/PlayButton");
}

void MyScrollRectAdapter::init(MyParams& params) {
    // Set before initialize, because an override called from there would reach myParams, which
    // throws while this is null.
    params_ = &params;
    initialize(params);
}

void MyScrollRectAdapter::changeItemsCount(int count) {
    if (count < 0) throw std::invalid_argument("a list cannot hold " + std::to_string(count) + " items");
    if (sizes.size() != static_cast<std::size_t>(count)) sizes = std::vector<float>(static_cast<std::size_t>(count));
    float length = templateLength();
    // Every size goes back to the template's length, even when the count is unchanged, so expanded
    // items collapse on each call. The sizes are ready before the base class is told the count,
    // since it reads them through itemSize.
    for (float& size : sizes) size = length;
    ui::ScrollViewAdapter::changeItemsCount(count);
}

bool MyScrollRectAdapter::onItemSizeChangeRequested(const engine::Object& itemRoot, float newSize) {
    ui::ScrollViewHolder* holder = viewHolderWithRoot(itemRoot);
    if (holder == nullptr) return false;
    int index = holder->itemIndex;
    // A refused request returns before the size is stored, so sizes keeps matching the layout.
    if (requestChangeItemSizeAndUpdateLayout(index, newSize) == -1) return false;
    sizes[static_cast<std::size_t>(index)] = newSize;
    return true;
}

float MyScrollRectAdapter::itemSize(int itemIndex) { return sizes.at(static_cast<std::size_t>(itemIndex)); }

std::unique_ptr<ui::ScrollViewHolder> MyScrollRectAdapter::createViewHolder() {
    return std::make_unique<MyItemViewsHolder>();
}

void MyScrollRectAdapter::updateViewHolder(ui::ScrollViewHolder& holder) {
    auto& item = static_cast<MyItemViewsHolder&>(holder);
    // Only a new holder has no root. Later calls reuse its object for another index, so everything
    // below is written again each time.
    if (item.root == nullptr) {
        item.root = &engine().scene().instantiate(myParams().itemPrefab, &viewport());
        item.root->setActive(true);
        item.collectViews();
    }
    const ViewholderItemModel& model = myParams().data.at(static_cast<std::size_t>(item.itemIndex));
    std::string name = std::to_string(item.itemIndex);
    // insert returns the string itself, so both brackets land on name: item 7 becomes "[7]".
    name.insert(0, 1, '[').push_back(']');
    item.root->setName(name);
    item.titleText->text = model.title;
    item.scoreText->text = std::to_string(model.scoreUnlock);
}

float MyScrollRectAdapter::templateLength() const {
    // The length is measured on a throwaway instance that is destroyed on return, so
    // changeItemsCount calls this once and not per item.
    std::unique_ptr<engine::Object> probe = myParams().itemPrefab();
    const ui::RectTransform* rect = probe->getComponent<ui::RectTransform>();
    if (rect == nullptr) throw std::logic_error("the list's item template needs a rect transform on its root");
    engine::Vec2 size = rect->sizeDelta();
    return myParams().axis == ui::ScrollAxis::Horizontal ? size.x : size.y;
}

MyParams& MyScrollRectAdapter::myParams() const {
    if (params_ == nullptr) throw std::logic_error("the song list's adapter is not initialised");
    return *params_;
}

}  // namespace keyfall::menu
