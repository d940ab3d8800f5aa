#pragma once

#include <optional>
#include <string>

#include "app/program/options.h"

namespace keyfall::engine {
class Engine;
}
namespace keyfall::gameplay {
class RectangleControl;
}

namespace keyfall::app {

// A player for unattended runs: it presses the start tile, taps each tile as its bottom edge reaches
// the hit line, and at the continue offer does what it was told. After its N-th hit, or after N
// completed laps, it lets every tile pass; after a continue it touches once to resume and goes on
// letting tiles pass. After an app pause it comes back and touches a second later. It plays through
// the engine's input, as a finger would.
class AutoplayPlayer {
public:
    struct Choices {
        std::optional<int> missAfter = std::nullopt;
        std::optional<int> laps = std::nullopt;
        OfferChoice atOffer = OfferChoice::Wait;
    };
    // What the player saw of the run.
    struct Seen {
        int hits = 0;
        bool offerShown = false;
        std::optional<std::string> offerLayout;  // "diamonds" or "video": how the offer asked to be paid
        bool continued = false;
    };

    AutoplayPlayer(engine::Engine& engine, Choices choices);

    // Plays one frame; call it after the frame's input has come in and before the field judges it.
    void play();
    const Seen& seen() const { return seen_; }

private:
    bool lettingTilesPass() const;
    void tap(float x, float y);
    // The touch that resumes a paused field, where it hits no tile.
    void touchBesideTiles(const gameplay::RectangleControl& field);

    engine::Engine& engine_;
    Choices choices_;
    Seen seen_;
    bool offerHandled_ = false;
    bool resumePending_ = false;
    // When the paused field gets its resuming touch, once the pause has been seen.
    std::optional<double> touchAt_;
    int nextFinger_ = 0;
};

}  // namespace keyfall::app
