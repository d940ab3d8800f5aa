#pragma once

#include <string>

#include "services/device_info.h"

namespace keyfall::services {

// The few calls that reach past the engine into the device's system. An Android port implements it
// over the engine's bridge to the Android runtime, one call for each device operation of the game:
//
//   AndroidUtils::GetVersionCode   versionCode()   PackageManager.getPackageInfo(name, 0).versionCode
//   AndroidUtils::GetVersionName   versionName()   PackageManager.getPackageInfo(name, 0).versionName
//   AndroidUtils::sendEmail        openUrl(mailto) the mail app takes the "mailto:" address
//   AndroidUtils::rate             openUrl(market) the store app takes the "market://" address
//   AndroidUtils::share            shareText()     ACTION_SEND "text/plain" with EXTRA_SUBJECT and
//                                                  EXTRA_TEXT, through Intent.createChooser(title)
//   ToastMessage::showToast        showToast()     Toast.makeText(context, text, LENGTH_SHORT).show()
//                                                  on Android's UI thread
//
// Calls come from the engine's main thread. A call the system refuses throws.
class DeviceBridge : public DeviceInfo {
public:
    // The address must already be escaped.
    virtual void openUrl(const std::string& url) = 0;
    virtual void shareText(const std::string& subject, const std::string& body, const std::string& chooserTitle) = 0;
    virtual void showToast(const std::string& text) = 0;
};

}  // namespace keyfall::services
