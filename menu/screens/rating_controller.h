#pragma once

#include "platform/engine/objects/component.h"

namespace keyfall::engine {
class Object;
}

namespace keyfall::menu {

// The rating prompt. Every answer but close stops it for good.
class RatingController : public engine::Component {
public:
    // The thank-you content.
    engine::Object* tyContent = nullptr;

    void start() override;
    void dontShowAgain();
    void toggleFlagDontAskRatingAgain();
    void close();
    void openPlaystoreRating();
    void rateAndShowThankyou();
};

}  // namespace keyfall::menu
