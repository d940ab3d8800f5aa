#pragma once

namespace keyfall::engine {
class Object;
}

namespace keyfall::app {

// Gives a tile a box over its sprite (one unit square from its lower-left corner), so that trigger
// areas see it come in.
void addTileBox(engine::Object& tile);
// Adds the play field's trigger area, with its TriggerScript, to the field's root.
engine::Object& addTriggerArea(engine::Object& root, float width, float height);

}  // namespace keyfall::app
