/*
 * Declares a header component whose texts and animators are optional: each is checked for null
 * before use.
 */
#pragma once

#include <cstdint>

#include "platform/engine/objects/component.h"

namespace keyfall::engine {
class Animator;
}
namespace keyfall::ui {
class Text;
}

namespace keyfall::menu {

// A header that shows the two totals.
class HeaderController : public engine::Component {
public:
    // Diamonds taken by one slideOutDiamonds call, kept positive because the minus sign is added
    // there.
    std::int32_t diamondLost = 2;
    ui::Text* numberDiamonds = nullptr;
    ui::Text* numberPoint = nullptr;
    engine::Animator* animDiamonds = nullptr;
    engine::Animator* animPoint = nullptr;

    void start() override;
    void slideOutDiamonds();
    void win(std::int32_t numberDiamond);
    void slideOutPoint();

private:
    void showTotals();
};

}  // namespace keyfall::menu
