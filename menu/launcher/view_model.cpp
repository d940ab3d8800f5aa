#include "menu/launcher/view_model.h"

#include <memory>
#include <sstream>
#include <stdexcept>

#include "gameplay/field/rectangle_parent.h"
#include "platform/engine/engine.h"

namespace keyfall::menu {

void ViewModel::buttonClickStart() {
    std::shared_ptr<const engine::SceneLoad> load;
    try {
        load = engine().scenes().loadAsync("Playscene");
    } catch (const std::invalid_argument& error) {
        // A button of a scene that names a scene the game lacks must not take the game down with it.
        log().error(error.what());
        return;
    }
    std::ostringstream line;
    line << "button clicked " << load->progress;
    log().info(line.str());
    gameplay::RectangleParent::isGameOver = false;
}

}  // namespace keyfall::menu
