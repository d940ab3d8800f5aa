#pragma once

#include "platform/engine/objects/component.h"

namespace keyfall::ui {
class Image;
class Text;
}  // namespace keyfall::ui

namespace keyfall::app {

// The continue offer's live texts: the seconds its countdown ring has left and the player's diamonds,
// which fall as a continue is paid.
class ContinueOfferTexts : public engine::Component {
public:
    // How long a full ring lasts at 60 frames a second.
    static constexpr float ringSeconds = 3.3f;

    ui::Image* ring = nullptr;
    ui::Text* secondsLeft = nullptr;
    ui::Text* balance = nullptr;

    void update() override;
};

}  // namespace keyfall::app
