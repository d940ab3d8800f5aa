/*
 * Passes each device request to the desktop service that carries it out. The engine, clipboard and
 * URL opener are held by reference, so all three must outlive the bridge.
 */
#include "services/desktop_device_bridge.h"

#include "platform/system/clipboard.h"
#include "platform/system/url_opener.h"
#include "services/toast_overlay.h"

namespace keyfall::services {

DesktopDeviceBridge::DesktopDeviceBridge(engine::Engine& engine, system::Clipboard& clipboard, system::UrlOpener& urls)
    : engine_(engine), clipboard_(clipboard), urls_(urls) {}

void DesktopDeviceBridge::openUrl(const std::string& url) { urls_.openUrl(url); }

void DesktopDeviceBridge::shareText(const std::string& subject, const std::string& body, const std::string&) {
    // Subject "Hi" and body "Play" become two lines; an empty subject adds no blank line.
    clipboard_.setText(subject.empty() ? body : subject + "\n" + body);
    showToast(SHARED_TOAST);
}

void DesktopDeviceBridge::showToast(const std::string& text) { ToastOverlay::show(engine_, text); }

}  // namespace keyfall::services
