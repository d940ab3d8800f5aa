#pragma once

#include <string>

#include "platform/engine/objects/component.h"

namespace keyfall::ui {
class Text;
}

namespace keyfall::menu {

// The not-enough-funds dialog: it slides in and out through the animator among its children.
class DialogController : public engine::Component {
public:
    void showDialog();
    void HideDialog();
    void OnHideDialogAnimComplete();

private:
    engine::Routine hideAfterSlideOut();
};

// A dialog that shows a message.
class DialogErrorController : public engine::Component {
public:
    ui::Text* msgError = nullptr;

    void setMsgError(const std::string& msg);
    void hideDialog();
};

}  // namespace keyfall::menu
