#pragma once

#include <string>

#include "platform/engine/objects/component.h"
#include "platform/engine/ui/events/listeners.h"
#include "platform/engine/ui/events/pointer_handlers.h"
#include "platform/engine/ui/widgets/text_editing.h"

namespace keyfall::ui {

class Text;

// A one-line text box. A press on it gives it keyboard focus; while focused it takes the frame's typed
// text at its caret, Backspace (with Ctrl, the word before the caret), Delete, Left, Right, Home and End,
// and Return or Escape ends the focus. Its text shows through a Text child, with the caret blinking
// twice a second while focused; the placeholder Text, if any, shows only while the text is empty.
// The listeners hear every change of the text.
class InputField : public engine::Component, public FocusHandler {
public:
    // Required by the first frame: the Text that shows the text.
    Text* textComponent = nullptr;
    Text* placeholder = nullptr;
    // Most characters (code points) the text holds; 0 is no limit.
    int characterLimit = 0;
    Listeners<const std::string&> onValueChanged;

    const std::string& text() const { return line_.text; }
    // The caret's byte offset in the text.
    std::size_t caret() const { return line_.caret; }
    // Whether the caret shows this frame.
    bool caretShown() const { return focused_ && blinkSeconds_ < blinkHalfPeriod; }
    // Takes a new text, cut to the character limit, with the caret at its end.
    void setText(std::string text);
    bool isFocused() const { return focused_; }

    void awake() override;
    // A field without a text component is misuse.
    void start() override;
    void update() override;
    void onFocus() override;
    void onBlur() override;

private:
    static constexpr float blinkHalfPeriod = 0.5f;  // seconds shown, then as long hidden

    void changed();
    void show();
    void showCaret();
    void endFocus();

    EditedLine line_;
    bool focused_ = false;
    float blinkSeconds_ = 0;
};

}  // namespace keyfall::ui
