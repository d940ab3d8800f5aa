#pragma once

#include "services/device_bridge.h"

namespace keyfall::engine {
class Engine;
}

namespace keyfall::system {
class Clipboard;
class UrlOpener;
}  // namespace keyfall::system

namespace keyfall::services {

// The device bridge of the desktop: the version from the build, addresses through the desktop's URL
// handlers, shared text onto the clipboard, toasts as a short-lived overlay in the game's own screen.
class DesktopDeviceBridge : public DeviceBridge {
public:
    static constexpr const char* SHARED_TOAST = "Copied to the clipboard";

    DesktopDeviceBridge(engine::Engine& engine, system::Clipboard& clipboard, system::UrlOpener& urls);

    std::int32_t versionCode() const override { return info_.versionCode(); }
    std::string versionName() const override { return info_.versionName(); }
    bool isMobile() const override { return false; }

    void openUrl(const std::string& url) override;
    // The desktop has no share sheet: the text goes to the clipboard, the subject on a line above the
    // body when there is one, and a toast says so.
    void shareText(const std::string& subject, const std::string& body, const std::string& chooserTitle) override;
    void showToast(const std::string& text) override;

private:
    DesktopDeviceInfo info_;
    engine::Engine& engine_;
    system::Clipboard& clipboard_;
    system::UrlOpener& urls_;
};

}  // namespace keyfall::services
