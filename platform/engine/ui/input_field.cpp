/*
 * Edits a text by whole code points, so the limit and Backspace count characters and not bytes.
 * Typing, Backspace and setText() all end in changed(), which updates the display before it tells
 * the listeners. Focus arrives through onFocus() and leaves through onBlur().
 */
#include "platform/engine/ui/input_field.h"

#include <stdexcept>

#include "platform/engine/engine.h"
#include "platform/engine/ui/event_system.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/text.h"
#include "platform/engine/ui/utf8.h"

namespace keyfall::ui {

using engine::Key;

void InputField::setText(std::string text) {
    std::string limited;
    for (std::string_view character : codePoints(text)) {
        if (characterLimit > 0 && codePointCount(limited) >= static_cast<std::size_t>(characterLimit)) break;
        limited += character;
    }
    // Compared after the cut: with a limit of 3, setting "abcd" over "abc" changes nothing and
    // tells no one.
    if (limited == text_) return;
    text_ = std::move(limited);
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
    // Listeners hear each accepted character separately, and Backspace then removes the last one,
    // even if it was typed this frame.
    for (std::string_view character : codePoints(in.typedText())) {
        if (append(character)) changed();
    }
    if (in.keyDown(Key::Backspace) && !text_.empty()) {
        popCodePoint(text_);
        changed();
    }
    if (in.keyDown(Key::Return) || in.keyDown(Key::Escape)) endFocus();
}

bool InputField::append(std::string_view character) {
    // A one-line field takes no control characters.
    bool control = character.size() == 1 && (static_cast<unsigned char>(character[0]) < 0x20 || character[0] == 0x7F);
    if (control) return false;
    if (characterLimit > 0 && codePointCount(text_) >= static_cast<std::size_t>(characterLimit)) return false;
    text_ += character;
    return true;
}

void InputField::changed() {
    show();
    onValueChanged.invoke(text_);
}

void InputField::show() {
    // setText() may run before start() has checked for the component.
    if (textComponent != nullptr) textComponent->text = text_;
    if (placeholder != nullptr) placeholder->setEnabled(text_.empty());
}

void InputField::endFocus() {
    EventSystem* events = EventSystem::current(engine());
    if (events != nullptr && events->focused() == this) {
        // Goes through the event system so that it lets go of the field too; its onBlur() call
        // clears focused_.
        events->setFocus(nullptr);
    } else {
        focused_ = false;
    }
}

}  // namespace keyfall::ui
