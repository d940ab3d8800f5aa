/*
 * Edits one line of text from the frame's keyboard input while focused and mirrors it into the
 * text component. Changes to the text go through changed(), which restarts the blink, refreshes
 * what is shown and then tells the listeners; a caret that only moves or blinks refreshes just the
 * caret.
 */
#include "platform/engine/ui/widgets/input_field.h"

#include <cmath>
#include <optional>
#include <stdexcept>
#include <utility>

#include "platform/engine/engine.h"
#include "platform/engine/ui/events/event_system.h"
#include "platform/engine/ui/layout/rect_transform.h"
#include "platform/engine/ui/widgets/text.h"
#include "platform/engine/ui/widgets/utf8.h"

namespace keyfall::ui {

using engine::Key;

void InputField::setText(std::string text) {
    std::string limited;
    // Copies whole code points, so the limit never cuts a character in half. With a limit of 1,
    // "éa" becomes "é" and the caret lands at byte 2.
    for (std::string_view character : codePoints(text)) {
        if (characterLimit > 0 && codePointCount(limited) >= static_cast<std::size_t>(characterLimit)) break;
        limited += character;
    }
    line_.caret = limited.size();
    // The same text is no change for the listeners, but the caret has still moved to the end.
    if (limited == line_.text) {
        showCaret();
        return;
    }
    line_.text = std::move(limited);
    changed();
}

void InputField::awake() { RectTransform::require(object()); }

void InputField::start() {
    if (textComponent == nullptr) throw std::logic_error("input field '" + object().name() + "' has no text component");
    show();
}

void InputField::update() {
    if (!focused_) return;
    const engine::Input& in = input();
    const std::size_t caretBefore = line_.caret;
    bool edited = false;
    // The listeners hear each typed character, as they would with one key a frame.
    for (std::string_view character : codePoints(in.typedText())) {
        if (insert(line_, character, characterLimit)) changed();
    }
    const bool control = in.keyHeld(Key::Control);
    const std::pair<Key, LineEdit> keys[] = {
        {Key::Backspace, control ? LineEdit::DeleteWordBack : LineEdit::DeleteBack},
        {Key::Delete, LineEdit::DeleteForward},
        {Key::Left, LineEdit::Left},
        {Key::Right, LineEdit::Right},
        {Key::Home, LineEdit::Home},
        {Key::End, LineEdit::End},
    };
    for (const auto& [key, edit] : keys) {
        if (in.keyDown(key)) edited |= apply(line_, edit);
    }
    // Several editing keys in one frame lead to a single notification.
    if (edited) {
        changed();
    } else if (line_.caret != caretBefore) {
        blinkSeconds_ = 0;
        showCaret();
    } else {
        // The caret changes only twice a second, so a still box asks for no more frames than that.
        const bool wasShown = caretShown();
        // Wraps at one full period of a second: 0.98 plus a frame of 0.04 gives 0.02, which shows
        // the caret again.
        blinkSeconds_ = std::fmod(blinkSeconds_ + time().deltaTime(), 2 * blinkHalfPeriod);
        if (caretShown() != wasShown) showCaret();
    }
    if (in.keyDown(Key::Return) || in.keyDown(Key::Escape)) endFocus();
}

void InputField::onFocus() {
    focused_ = true;
    blinkSeconds_ = 0;
    showCaret();
}

void InputField::onBlur() {
    focused_ = false;
    showCaret();
}

void InputField::changed() {
    blinkSeconds_ = 0;
    show();
    // Comes last, so listeners find the text component and placeholder already up to date.
    onValueChanged.invoke(line_.text);
}

void InputField::show() {
    if (textComponent != nullptr) textComponent->text = line_.text;
    if (placeholder != nullptr) placeholder->setEnabled(line_.text.empty());
    showCaret();
}

void InputField::showCaret() {
    if (textComponent == nullptr) return;
    std::optional<std::size_t> caret;
    // Left empty, the optional takes the caret off the text component.
    if (caretShown()) caret = line_.caret;
    textComponent->caret = caret;
}

void InputField::endFocus() {
    EventSystem* events = EventSystem::current(engine());
    // Focus held in the event system is given up there; otherwise the field blurs itself directly.
    if (events != nullptr && events->focused() == this) {
        events->setFocus(nullptr);
    } else {
        onBlur();
    }
}

}  // namespace keyfall::ui
