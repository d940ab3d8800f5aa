#pragma once

#include "platform/engine/objects/component.h"

namespace keyfall::app {

// The desktop's keyboard on the panels after a loss, so that a run needs no mouse: Return (or Space)
// continues at the offer, plays again on the result screen and closes an ad card once it may be
// closed; Escape gives up at the offer, goes home from the result screen and closes an ad card. A
// gamepad's A and B do as Return and Escape, except at the offer.
class PanelKeys : public engine::Component {
public:
    void update() override;
};

}  // namespace keyfall::app
