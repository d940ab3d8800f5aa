#include "platform/engine/ui/layout/ui_frame.h"

#include <memory>

#include "platform/engine/engine.h"
#include "platform/engine/ui/events/event_system.h"
#include "platform/engine/ui/layout/canvas.h"
#include "platform/engine/ui/layout/rect_transform.h"

namespace keyfall::ui {

UiFrame& UiFrame::of(engine::Engine& engine) {
    if (UiFrame* installed = find(engine)) return *installed;
    // Owned by the engine's frame step, so it outlives every scene object that points at it.
    std::shared_ptr<UiFrame> frame(new UiFrame(engine));
    engine.addSystem(engine::FramePhase::BeforeUpdate, [frame] { frame->run(); });
    engine.scene().addDestroyListener([frame](engine::Object& object) { frame->forget(object); });
    engine.services().provide<UiFrame>(*frame);
    return *frame;
}

UiFrame* UiFrame::find(engine::Engine& engine) { return engine.services().find<UiFrame>(); }

namespace {

// Catches up an object's rect transform, if it has one, and those below it, working out each rect once:
// the rect that an object's children lay out in is its canvas's root rect, its own rect, or none.
void catchUpFrom(engine::Object& object, engine::Rect parentRect) {
    engine::Rect inside;
    if (const Canvas* canvas = object.getComponent<Canvas>()) {
        inside = canvas->rootRect();
    } else if (RectTransform* rect = object.getComponent<RectTransform>()) {
        inside = rect->catchUpIn(parentRect);
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) catchUpFrom(object.child(i), inside);
}

}  // namespace

void UiFrame::run() {
    for (const auto& root : engine_.scene().roots()) catchUpFrom(*root, {});
    if (eventSystem_ != nullptr && eventSystem_->isActiveAndEnabled()) eventSystem_->process();
}

void UiFrame::forget(const engine::Object& object) {
    if (eventSystem_ != nullptr) eventSystem_->forget(object);
}

}  // namespace keyfall::ui
