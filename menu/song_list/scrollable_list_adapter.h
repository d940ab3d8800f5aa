#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/objects/scene.h"
#include "platform/engine/ui/lists/scroll_view_adapter.h"

namespace keyfall::ui {
class Button;
class Text;
}  // namespace keyfall::ui

namespace keyfall::menu {

// What one item of the second song list shows.
struct ViewholderItemModel {
    std::string title;
    std::int32_t scoreUnlock = 0;
};

// The second song list's settings: how the scroll view lays out, the item template and the models.
struct MyParams : ui::ScrollViewParams {
    // Icon pictures the items could show; nothing reads them.
    std::vector<std::string> availableIcons;
    engine::Template itemPrefab;
    std::vector<ViewholderItemModel> data;
};

// One visible item of the second song list, its views collected from the template's paths.
class MyItemViewsHolder : public ui::ScrollViewHolder {
public:
    ui::Text* titleText = nullptr;
    ui::Text* scoreText = nullptr;
    ui::Button* playButton = nullptr;

    // Finds the views under `root`; a template without one of them is an error.
    void collectViews();
};

// The second song list's adapter: each item is as long as the template along the axis until an
// expand control asks for another size.
class MyScrollRectAdapter : public ui::ScrollViewAdapter {
public:
    std::function<void(bool)> done;
    std::vector<float> sizes;

    explicit MyScrollRectAdapter(std::function<void(bool)> done) : done(std::move(done)) {}

    // Initialises the scroll view with the settings, which must outlive the adapter.
    void init(MyParams& params);
    void changeItemsCount(int count) override;
    // Answers whether the item whose root is `itemRoot` took the new size.
    bool onItemSizeChangeRequested(const engine::Object& itemRoot, float newSize);

protected:
    float itemSize(int itemIndex) override;
    std::unique_ptr<ui::ScrollViewHolder> createViewHolder() override;
    void updateViewHolder(ui::ScrollViewHolder& holder) override;

private:
    // The template's length along the scroll axis.
    float templateLength() const;
    MyParams& myParams() const;

    MyParams* params_ = nullptr;
};

}  // namespace keyfall::menu
