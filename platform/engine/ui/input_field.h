#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/ui/listeners.h"
#include "platform/engine/ui/pointer_handlers.h"

namespace keyfall::ui {

class Text;

// A one-line text box. A press on it gives it keyboard focus; while focused it takes the frame's typed
// text and Backspace, and Return or Escape ends the focus. Its text shows through a Text child; the
// placeholder Text, if any, shows only while the text is empty. The listeners hear every change.
class InputField : public engine::Component, public FocusHandler {
public:
    // Required by the first frame: the Text that shows the text.
    Text* textComponent = nullptr;
    Text* placeholder = nullptr;
    // Most characters (code points) the text holds; 0 is no limit.
    int characterLimit = 0;
    Listeners<const std::string&> onValueChanged;

    const std::string& text() const { return text_; }
    // Takes a new text, cut to the character limit.
    void setText(std::string text);
    bool isFocused() const { return focused_; }

    void awake() override;
    // A field without a text component is misuse.
    void start() override;
    void update() override;
    void onFocus() override { focused_ = true; }
    void onBlur() override { focused_ = false; }

private:
    // Adds one character if the limit allows; whether it did.
    bool append(std::string_view character);
    void changed();
    void show();
    void endFocus();

    std::string text_;
    bool focused_ = false;
};

}  // namespace keyfall::ui
