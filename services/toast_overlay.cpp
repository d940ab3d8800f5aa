/*
 * Builds a toast as its own root object with a canvas, a strip and a label, and lets a component
 * on that root time it out. show clears earlier toasts, builds the tree and gives the component
 * its text and duration; awake notes the start time, and update destroys the root once the
 * duration has passed.
 */
#include "services/toast_overlay.h"

#include "platform/engine/engine.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/ui/layout/canvas.h"
#include "platform/engine/ui/layout/rect_transform.h"
#include "platform/engine/ui/widgets/image.h"
#include "platform/engine/ui/widgets/text.h"

namespace keyfall::services {

namespace {

// Above the game's canvases and below an ad's card.
constexpr int toastSortingOrder = 900;

}  // namespace

ToastOverlay& ToastOverlay::show(engine::Engine& engine, const std::string& content, float seconds) {
    for (const auto& root : engine.scene().roots()) {
        // The isDestroyed test skips a toast that was already destroyed but is still listed among
        // the roots.
        if (root->getComponent<ToastOverlay>() && !root->isDestroyed()) engine.scene().destroy(*root);
    }
    engine::Object& root = engine.scene().createObject("Toast");
    root.addComponent<ui::Canvas>().sortingOrder = toastSortingOrder;

    engine::Object& strip = root.createChild("Strip");
    ui::RectTransform& rect = ui::RectTransform::require(strip);
    // Both anchors are the same point, the middle of the bottom edge, so the size delta is the
    // strip's full size.
    rect.setAnchors({0.5f, 0}, {0.5f, 0});
    rect.setSizeDelta({900, 110});
    rect.setAnchoredPosition({0, 260});
    ui::Image& background = strip.addComponent<ui::Image>();
    background.shape = ui::ImageShape::RoundedRect;
    // Half the strip's height of 110, which makes its ends semicircles.
    background.cornerRadius = 55;
    background.color = {0.2f, 0.2f, 0.2f, 0.9f};
    background.raycastTarget = false;

    engine::Object& label = strip.createChild("Text");
    ui::RectTransform& labelRect = ui::RectTransform::require(label);
    labelRect.setAnchors({0, 0}, {1, 1});
    // The label's anchors span the strip, so its size is relative: 900 - 40 leaves 860 for the
    // text.
    labelRect.setSizeDelta({-40, 0});
    ui::Text& text = label.addComponent<ui::Text>();
    text.text = content;
    text.fontSize = 40;
    // Two lines fit the strip, as a long toast of the phone takes two.
    text.wrap = true;
    text.color = engine::colors::white;
    text.raycastTarget = false;

    ToastOverlay& toast = root.addComponent<ToastOverlay>();
    // Set after addComponent, which works because awake reads only the clock.
    toast.text_ = &text;
    toast.seconds_ = seconds;
    return toast;
}

// Valid only for a toast made by show, which is where text_ is set.
const std::string& ToastOverlay::text() const { return text_->text; }

void ToastOverlay::awake() { shownAt_ = time().preciseTime(); }

void ToastOverlay::update() {
    if (time().preciseTime() - shownAt_ >= seconds_) engine().scene().destroy(object());
}

}  // namespace keyfall::services
