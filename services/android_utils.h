#pragma once

#include <cstdint>
#include <string>

namespace keyfall::services {

class DeviceBridge;

// The device operations of the game, class-wide, over the device bridge attached at start-up. The
// store package identifier and the feedback address are the deployment's, held by GameStats.
class AndroidUtils {
public:
    static constexpr const char* SHARE_CHOOSER_TITLE = "Share Via";
    static constexpr const char* STORE_LINK = "market://details?id=";

    // Connects the class to the device; called once at start-up (and by each test).
    static void attach(DeviceBridge& bridge) { device = &bridge; }
    static void detach() { device = nullptr; }
    static bool attached() { return device != nullptr; }
    // The attached bridge; without one, a logic_error.
    static DeviceBridge& bridge();

    static std::int32_t GetVersionCode();
    static std::string GetVersionName();
    // A mail to the feedback address with an empty subject and body.
    static void sendFeedback();
    // Opens "mailto:" + address + "?subject=" + subject + "&body=" + body, each part percent-escaped.
    static void sendEmail(const std::string& toEmail, const std::string& emailSubject, const std::string& emailBody);
    // The deployment's store page address before the package identifier; the store app's link when empty.
    static inline std::string storeLinkPrefix;

    // Opens the store page of the configured package; the argument is not read.
    static void rate(const std::string& pkgName);
    static void share(const std::string& subject, const std::string& body);

    // Percent-encodes every byte but the unreserved characters of an address (A-Z a-z 0-9 - . _ ~) and
    // those in `keep`, so that a text cannot end its part of an address or start another one.
    static std::string escapeURL(const std::string& text, const std::string& keep = "");

private:
    static inline DeviceBridge* device = nullptr;
};

}  // namespace keyfall::services
