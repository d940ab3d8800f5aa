/*
 * Keeps the last text in toastString and hands it to the attached device bridge, so showToast
 * alone repeats it; with no bridge attached the call throws a logic_error.
 */
#include "services/toast_message.h"

#include "platform/engine/log.h"
#include "platform/engine/objects/object.h"
#include "services/android_utils.h"
#include "services/device_bridge.h"

namespace keyfall::services {

void ToastMessage::showToastOnUiThread(const std::string& text) {
    toastString = text;
    showToast();
}

void ToastMessage::showToast() {
    log().info(object().name() + " (ToastMessage): Running on UI thread");
    AndroidUtils::bridge().showToast(toastString);
}

}  // namespace keyfall::services
