#pragma once

#include "platform/engine/objects/object.h"

namespace keyfall::end_of_run {
class TestScript;
}

namespace keyfall::app {

// The continue offer's panel on its own canvas under the play field: the countdown ring, the diamond
// and the video layouts and the give-up button, wired to the offer's controller.
void buildContinuePanel(engine::Object& root, end_of_run::TestScript& offer);

}  // namespace keyfall::app
