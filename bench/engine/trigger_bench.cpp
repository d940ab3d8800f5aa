// The trigger step's cost per frame: one trigger area among a field's worth of moving boxes (the
// play field has 13 tiles) and among many more.
#include <benchmark/benchmark.h>

#include "platform/engine/collision/box_collider_2d.h"
#include "platform/engine/engine.h"

namespace keyfall::engine {
namespace {

void BM_TriggerStep(benchmark::State& state) {
    Engine engine;
    Object& area = engine.scene().createObject("Area");
    auto& trigger = area.addComponent<BoxCollider2D>();
    trigger.size = {2, 10};
    trigger.isTrigger = true;
    std::vector<Object*> boxes;
    for (int i = 0; i < state.range(0); ++i) {
        Object& box = engine.scene().createObject("Box");
        box.addComponent<BoxCollider2D>();
        boxes.push_back(&box);
    }
    float y = 0;
    for (auto _ : state) {
        // Half the boxes pass through the area, so entries keep coming.
        y = y > 20 ? -20 : y + 0.5f;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            boxes[i]->transform().setPosition({i % 2 == 0 ? 0.0f : 10.0f, y + static_cast<float>(i % 7), 0});
        }
        engine.triggers().step();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TriggerStep)->Arg(13)->Arg(200);

}  // namespace
}  // namespace keyfall::engine
