#pragma once

#include <string>

#include "platform/engine/objects/component.h"

namespace keyfall::services {

// Shows short toasts through the device bridge. The Android activity and context that the toast
// needs belong to the bridge's Android side, which takes them at its start; here they are not held.
class ToastMessage : public engine::Component {
public:
    std::string toastString;
    std::string input;  // no code reads it

    // Stores the text and shows it; the bridge brings the toast onto the system's UI thread.
    void showToastOnUiThread(const std::string& text);
    void showToast();
};

}  // namespace keyfall::services
