/*
 * Lets the player stop a running song, return to it through a short count, or give the run up.
 * update() moves a four-state machine once a frame, while the card's buttons call goOn() and
 * giveUp() directly. The field's holdResume flag is raised in pause() and dropped when the count
 * runs out or the overlay closes. The count is a coroutine, so pause(), goOn() and close() change
 * generation_ to make an older count stop. The builder at the end must have set card, countdown
 * and countText before a pause can happen.
 */
#include "app/scenes/play_field/pause_overlay.h"

#include <string>

#include "app/scenes/controls_sheet.h"
#include "app/scenes/scene_widgets.h"
#include "gameplay/field/lane_keys.h"
#include "gameplay/field/rectangle_control.h"
#include "gameplay/field/rectangle_parent.h"
#include "platform/engine/input/input.h"
#include "platform/engine/ui/layout/canvas.h"

namespace keyfall::app {

using gameplay::RectangleParent;
using namespace widgets;
using engine::Key;
using engine::Object;

// The null test comes first, so the later reads of the field are skipped when there is none.
bool PauseOverlay::runPlaying() const {
    return field != nullptr && RectangleParent::isGameStart && !RectangleParent::isGameOver &&
           !field->isGameOverAlready;
}

// Reads the lane keys stored by the last pause(), so a binding changed while the card is open
// counts from the next pause.
bool PauseOverlay::goOnKeyPressed() const {
    const engine::Input& in = input();
    if (in.keyDown(Key::Space) || in.keyDown(Key::Return)) return true;
    for (const auto& keys : laneKeys_) {
        for (const std::int32_t key : keys) {
            if (in.keyDown(static_cast<Key>(key))) return true;
        }
    }
    return false;
}

// Entered from Closed, from a count that the app pause cuts short, and from AwaitingTouch. In the
// last two the field may already be frozen, hence the isPause test before freezing it.
void PauseOverlay::pause() {
    if (!runPlaying()) return;
    // The field freezes as for the app going away; the hold keeps touches from resuming it.
    if (!field->isPause) field->onApplicationPause(true);
    field->holdResume = true;
    // A count started with generation 7 now finds 8 after its wait and ends.
    ++generation_;
    state_ = State::Paused;
    laneKeys_ = gameplay::LaneKeys::boundKeys();
    std::string lanes;
    // First keys named D, F, J and K give "D F J K". front() needs at least one key bound to the
    // lane.
    for (std::size_t lane = 0; lane < laneKeys_.size(); ++lane)
        lanes += (lane ? " " : "") + gameplay::LaneKeys::keyName(laneKeys_[lane].front());
    if (keysText != nullptr) keysText->text = "A lane key (" + lanes + ") or a click goes on";
    card->setActive(true);
    countdown->setActive(false);
}

void PauseOverlay::goOn() {
    // A click and a key in the same frame start one count, because the second call no longer finds
    // Paused.
    if (state_ != State::Paused) return;
    state_ = State::CountingDown;
    card->setActive(false);
    countdown->setActive(true);
    startRoutine(count(++generation_));
}

// Shows 3, 2 and 1 for countStepSeconds each, 1.5 seconds in total. It never unfreezes the field
// itself; it only lifts the hold.
engine::Routine PauseOverlay::count(std::uint64_t generation) {
    for (int n = 3; n > 0; --n) {
        countText->text = std::to_string(n);
        co_await engine::seconds(countStepSeconds);
        // The state may have changed during the wait. Leaving here keeps a stale count from
        // overwriting the text or dropping a hold that a newer pause relies on.
        if (generation != generation_) co_return;
    }
    state_ = State::AwaitingTouch;
    countText->text = "Tap";
    field->holdResume = false;
}

void PauseOverlay::giveUp() {
    // Past this line the field is set, since Closed is left only through pause(), which needs a
    // running field.
    if (state_ == State::Closed) return;
    close();
    field->giveUp();
}

// Leaves the field's isPause as it is. The field can be null here, because update() also closes
// the overlay when runPlaying() fails for lack of one.
void PauseOverlay::close() {
    ++generation_;
    state_ = State::Closed;
    if (field != nullptr) field->holdResume = false;
    card->setActive(false);
    countdown->setActive(false);
}

void PauseOverlay::update() {
    // A run that ends while the overlay is open takes the overlay down with it, before a key is
    // looked at.
    if (!runPlaying()) {
        if (state_ != State::Closed) close();
        return;
    }
    // The sheet of controls over the field takes the keys while it shows.
    if (ControlsSheet::takesKeys(*this)) return;
    const engine::Input& in = input();
    const bool escape = in.keyDown(Key::Escape);
    switch (state_) {
        case State::Closed:
            if (escape || in.keyDown(Key::P) || in.keyDown(Key::PadStart)) pause();
            break;
        case State::Paused:
            // Escape is tested before the keys that go on, so it wins when both go down in one
            // frame.
            if (escape) {
                giveUp();
            } else if (goOnKeyPressed()) {
                goOn();
            }
            break;
        case State::CountingDown:
            if (escape) giveUp();
            break;
        case State::AwaitingTouch:
            // The field clearing isPause is the sign that the song has resumed. Until then Escape
            // brings the card back instead of giving up, so giving up from here takes a second
            // press.
            if (!field->isPause) {
                close();
            } else if (escape || in.keyDown(Key::P) || in.keyDown(Key::PadStart)) {
                pause();
            }
            break;
    }
}

void PauseOverlay::onApplicationPause(bool paused) {
    // The song must not come back while the window is away: a count stops at the card.
    if (paused && state_ == State::CountingDown) pause();
}

PauseOverlay& buildPauseOverlay(Object& root, gameplay::RectangleControl& field) {
    Object& canvasObject = child(root, "PauseCanvas");
    canvasObject.addComponent<ui::Canvas>().sortingOrder = 4;
    auto& overlay = canvasObject.addComponent<PauseOverlay>();
    overlay.field = &field;

    // The whole dim is the button that goes on; the Home button over it gives up.
    Object& card = fill(canvasObject, "Paused");
    card.addComponent<ui::Image>().color = palette::shade;
    // The lambda holds a reference to the overlay component, which sits on the canvas object above
    // this card in the tree.
    card.addComponent<ui::Button>().onClick.addListener([&overlay] { overlay.goOn(); });
    Object& box = element(card, "Card", {.size = {900, 820}});
    image(box, "Back", {.size = {900, 820}}, ui::ImageShape::RoundedRect, engine::colors::white).cornerRadius = 60;
    text(box, "Title", "Paused", {.position = {0, 270}, .size = {800, 130}}, 100, engine::colors::black, true);
    overlay.keysText = &text(box, "GoOn", "", {.position = {0, 110}, .size = {840, 70}}, 44, engine::colors::black);
    text(box, "GiveUp", "Escape or Home gives up the run", {.position = {0, 20}, .size = {840, 70}}, 44,
         palette::caption);
    text(box, "Help", "F1 shows every control", {.position = {0, -60}, .size = {840, 60}}, 36, palette::caption);
    button(box, "HomeButton", "Home", {.position = {0, -250}, .size = {420, 130}}, {0.4f, 0.4f, 0.4f, 1},
           {[&overlay] { overlay.giveUp(); }});
    card.setActive(false);
    overlay.card = &card;

    Object& countdown = fill(canvasObject, "Countdown");
    // The field stays dimmed through the count, which keeps it readable over a black tile.
    ui::Image& dim = countdown.addComponent<ui::Image>();
    dim.color = {0, 0, 0, 0.5f};
    // The dim must not catch the touch that the field waits for once the count is over.
    dim.raycastTarget = false;
    overlay.countText =
        &text(countdown, "Count", "3", {.anchor = {0.5f, 0.55f}, .size = {600, 360}}, 300, engine::colors::white, true);
    countdown.setActive(false);
    overlay.countdown = &countdown;
    return overlay;
}

}  // namespace keyfall::app
