#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/engine/objects/component.h"
#include "platform/engine/objects/object.h"

namespace keyfall::gameplay {
class RectangleControl;
}
namespace keyfall::ui {
class Text;
}

namespace keyfall::app {

// The player's pause of a run: P or Escape freezes the field under a dimmed "Paused" card. A lane key,
// Space, Return or a click goes on with a count of 3, 2, 1 half a second apart, after which the frozen
// field waits for the touch that resumes the song, as after the app came back; Escape again or the
// card's Home button gives the run up. An app pause during the count stops it at the card.
class PauseOverlay : public engine::Component {
public:
    enum class State { Closed, Paused, CountingDown, AwaitingTouch };

    static constexpr float countStepSeconds = 0.5f;

    // Set by the scene.
    gameplay::RectangleControl* field = nullptr;
    engine::Object* card = nullptr;       // the dim, the card and its Home button
    engine::Object* countdown = nullptr;  // the count and the "tap" hint after it
    ui::Text* countText = nullptr;
    ui::Text* keysText = nullptr;

    State state() const { return state_; }
    // Pauses a playing run and shows the card; nothing when no run is playing.
    void pause();
    // From the card: the count, then the touch.
    void goOn();
    // From the card: the run ends as a loss, without a continue offer.
    void giveUp();

    void update() override;
    void onApplicationPause(bool paused) override;

private:
    bool runPlaying() const;
    bool goOnKeyPressed() const;
    void close();
    engine::Routine count(std::uint64_t generation);

    State state_ = State::Closed;
    // The keys that go on, read from the player's binding as the card opens rather than every frame.
    std::array<std::vector<std::int32_t>, 4> laneKeys_{};
    // Counts up at every change of state, so that a count that was stopped ends quietly.
    std::uint64_t generation_ = 0;
};

// The overlay on its own canvas under the play field's root, above the field and below the offer.
PauseOverlay& buildPauseOverlay(engine::Object& root, gameplay::RectangleControl& field);

}  // namespace keyfall::app
