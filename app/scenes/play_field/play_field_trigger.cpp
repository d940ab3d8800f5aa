#include "app/scenes/play_field/play_field_trigger.h"

#include "menu/launcher/trigger_script.h"
#include "platform/engine/collision/box_collider_2d.h"
#include "platform/engine/objects/object.h"

namespace keyfall::app {

void addTileBox(engine::Object& tile) { tile.addComponent<engine::BoxCollider2D>().offset = {0.5f, 0.5f}; }

engine::Object& addTriggerArea(engine::Object& root, float width, float height) {
    // An unhit tile that came into the area would stop the run's game-started flag, and a field that
    // loses it while a run plays stands still for good. So the area stands right of the lanes, out of
    // view: tiles only ever move down their lane (x from -width / 2 to width / 2), and the pool parks
    // idle ones far to the left, so no tile comes into it during a run.
    engine::Object& area = root.createChild("TriggerArea");
    area.transform().localPosition = {width / 2 + 2, 0, 0};
    auto& box = area.addComponent<engine::BoxCollider2D>();
    box.size = {2, height};
    box.isTrigger = true;
    area.addComponent<menu::TriggerScript>();
    return area;
}

}  // namespace keyfall::app
