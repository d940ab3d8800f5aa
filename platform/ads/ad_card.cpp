/*
 * Builds the ad card and the ad strip out of canvas, image, text and button objects, then runs the
 * card's timing. Closing and the countdown both measure game time from the moment the component
 * wakes. The card reports through its callbacks and never destroys itself: whoever made it takes
 * it down.
 */
#include "platform/ads/ad_card.h"

#include <cmath>

#include "platform/engine/engine.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/ui/events/event_system.h"
#include "platform/engine/ui/layout/canvas.h"
#include "platform/engine/ui/layout/rect_transform.h"
#include "platform/engine/ui/widgets/button.h"
#include "platform/engine/ui/widgets/image.h"
#include "platform/engine/ui/widgets/text.h"

namespace keyfall::ads {

namespace {

using engine::Vec2;

// Above every canvas of the game.
constexpr int cardSortingOrder = 1000;
// Game time is summed frame by frame; a frame's rounding must not hold the close button back.
constexpr float timeSlack = 1e-4f;

ui::RectTransform& place(engine::Object& o, Vec2 anchorMin, Vec2 anchorMax, Vec2 sizeDelta, Vec2 position = {}) {
    ui::RectTransform& rect = ui::RectTransform::require(o);
    rect.setAnchors(anchorMin, anchorMax);
    rect.setSizeDelta(sizeDelta);
    rect.setAnchoredPosition(position);
    return rect;
}

// The box is half as tall again as the font, 96 for size 64. Text takes no touches, so they go to
// what lies behind it.
ui::Text& text(engine::Object& parent, const char* name, const std::string& content, float size, Vec2 position) {
    engine::Object& o = parent.createChild(name);
    place(o, {0.5f, 0.5f}, {0.5f, 0.5f}, {900, size * 1.5f}, position);
    ui::Text& t = o.addComponent<ui::Text>();
    t.text = content;
    t.fontSize = size;
    t.color = engine::colors::white;
    t.raycastTarget = false;
    return t;
}

// The event system is an object of its own, not a child of the card, so it stays in the scene when
// the card goes.
engine::Object& overlay(engine::Engine& engine, const std::string& name) {
    if (ui::EventSystem::current(engine) == nullptr) {
        engine.scene().createObject("EventSystem").addComponent<ui::EventSystem>();
    }
    engine::Object& root = engine.scene().createObject(name);
    root.addComponent<ui::Canvas>().sortingOrder = cardSortingOrder;
    return root;
}

}  // namespace

AdCard& AdCard::create(engine::Engine& engine, const std::string& titleText, const std::string& lineText) {
    engine::Object& root = overlay(engine, "AdCard");
    engine::Object& panel = root.createChild("Panel");
    place(panel, {0, 0}, {1, 1}, {0, 0});
    ui::Image& background = panel.addComponent<ui::Image>();
    background.color = {0.08f, 0.08f, 0.1f, 0.96f};  // takes every touch meant for the game below

    ui::Text& title = text(panel, "Title", titleText, 64, {0, 200});
    title.bold = true;
    ui::Text& line = text(panel, "Line", lineText, 44, {0, 60});

    engine::Object& close = panel.createChild("CloseButton");
    place(close, {1, 1}, {1, 1}, {220, 110}, {-150, -110});
    ui::Image& closeShape = close.addComponent<ui::Image>();
    closeShape.shape = ui::ImageShape::RoundedRect;
    closeShape.cornerRadius = 24;
    closeShape.color = {0.85f, 0.85f, 0.88f, 1};
    ui::Button& button = close.addComponent<ui::Button>();
    engine::Object& label = close.createChild("Label");
    place(label, {0, 0}, {1, 1}, {0, 0});
    ui::Text& labelText = label.addComponent<ui::Text>();
    labelText.text = "Close";
    labelText.fontSize = 40;
    // Keeps the label, which covers the whole button, from taking the button's touches.
    labelText.raycastTarget = false;

    AdCard& card = root.addComponent<AdCard>();
    card.title = &title;
    card.line = &line;
    card.closeButton = &button;
    // The button goes through clickClose, so a touch and a call from code meet the same checks.
    button.onClick.addListener([&card] { card.clickClose(); });
    return card;
}

// `title` and `closeButton` stay null on a strip, which is why update tests its pointers before
// use.
AdCard& AdCard::createStrip(engine::Engine& engine, const std::string& content, bool top) {
    engine::Object& root = overlay(engine, "AdBanner");
    engine::Object& strip = root.createChild("Strip");
    // The offset of 75 is half the strip's height of 150, towards the middle of the screen from
    // either edge.
    place(strip, {0, top ? 1.0f : 0.0f}, {1, top ? 1.0f : 0.0f}, {0, 150}, {0, top ? -75.0f : 75.0f});
    ui::Image& background = strip.addComponent<ui::Image>();
    background.color = {0.08f, 0.08f, 0.1f, 0.9f};
    background.raycastTarget = false;
    AdCard& card = root.addComponent<AdCard>();
    card.line = &text(strip, "Text", content, 40, {0, 0});
    return card;
}

// Subtracts in double and narrows only the difference, so precision holds however long the game
// has been running.
float AdCard::shownFor() const { return static_cast<float>(time().preciseTime() - shownAt_); }

bool AdCard::closable() const { return shownFor() + timeSlack >= closableAfter; }

// Checks closable itself, since `interactable` is only refreshed in update and code may call this
// directly. Until the owner destroys the card, each further click runs the callback again.
void AdCard::clickClose() {
    if (!closable() || object().isDestroyed()) return;
    if (onCloseClicked) onCloseClicked();
}

void AdCard::awake() { shownAt_ = time().preciseTime(); }

void AdCard::update() {
    if (closeButton) closeButton->interactable = closable();
    if (countdownSeconds <= 0 || countdownEnded_) return;
    float left = countdownSeconds - shownFor();
    if (left > timeSlack) {
        // Rounds up, so 2.3 s left reads 3 and the last number shown is 1. Taking off the slack
        // keeps 3.00005 from reading 4.
        if (line) line->text = "Reward in " + std::to_string(static_cast<int>(std::ceil(left - timeSlack))) + " s";
        return;
    }
    // Set before the callback runs, so that nothing the callback does can start it a second time.
    countdownEnded_ = true;
    if (onCountdownEnd) onCountdownEnd();
}

void AdCard::onDestroy() {
    // The callback is moved into a local first, so it stays alive while it runs even if it
    // replaces `onGone`.
    if (auto gone = std::move(onGone)) gone();
}

}  // namespace keyfall::ads
