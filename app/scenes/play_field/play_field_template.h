#pragma once

#include <string>

#include "platform/engine/drawing/camera.h"
#include "platform/engine/objects/scene.h"

namespace keyfall::menu {
class MenuWrapper;
}

namespace keyfall::app {

// The play field that the song launcher opens under the menu root: the continue offer and the
// effects on its root, the field with the start tile, the lanes, the score, the footer, the star
// and crown displays, the feedback words, the endless banner, the offer panel and the result panel.
// The camera gives the visible width the lanes are drawn across; the result panel shares the store link.
// The launcher that opens the field runs its ads, lends it the song's timing engine and takes it home.
engine::Template playFieldTemplate(const engine::Camera& camera, std::string storeLink, menu::MenuWrapper& launcher);

}  // namespace keyfall::app
