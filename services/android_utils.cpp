#include "services/android_utils.h"

#include <stdexcept>

#include "catalog/game_stats.h"
#include "services/device_bridge.h"

namespace keyfall::services {

DeviceBridge& AndroidUtils::bridge() {
    if (device == nullptr) throw std::logic_error("AndroidUtils has no device bridge attached");
    return *device;
}

std::int32_t AndroidUtils::GetVersionCode() { return bridge().versionCode(); }

std::string AndroidUtils::GetVersionName() { return bridge().versionName(); }

void AndroidUtils::sendFeedback() { sendEmail(catalog::GameStats::feedbackEmail, "", ""); }

void AndroidUtils::sendEmail(const std::string& toEmail, const std::string& emailSubject,
                             const std::string& emailBody) {
    // Every reserved character is escaped too: a subject holding "&" or "#" must not end itself and
    // start another field of the address. The address keeps its "@" and a "+" tag.
    bridge().openUrl("mailto:" + escapeURL(toEmail, "@+") + "?subject=" + escapeURL(emailSubject) +
                     "&body=" + escapeURL(emailBody));
}

void AndroidUtils::rate(const std::string&) {
    // A desktop has no store app for "market:" links: a deployment names the store's web page instead.
    const std::string& prefix = storeLinkPrefix.empty() ? std::string(STORE_LINK) : storeLinkPrefix;
    bridge().openUrl(prefix + escapeURL(catalog::GameStats::packageName));
}

void AndroidUtils::share(const std::string& subject, const std::string& body) {
    bridge().shareText(subject, body, SHARE_CHOOSER_TITLE);
}

std::string AndroidUtils::escapeURL(const std::string& text, const std::string& keep) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    // The byte is unsigned so that the shift and mask below give table indexes from 0 to 15, even
    // for bytes above 0x7F.
    for (unsigned char c : text) {
        bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                          c == '.' || c == '_' || c == '~';
        // A zero byte is escaped whatever `keep` holds.
        if (unreserved || (c != 0 && keep.find(static_cast<char>(c)) != std::string::npos)) {
            escaped += static_cast<char>(c);
        } else {
            // Works on bytes, not characters: "&" (0x26) becomes "%26", and "ñ", two bytes in
            // UTF-8, becomes "%C3%B1".
            escaped += '%';
            escaped += hex[c >> 4];
            escaped += hex[c & 0x0F];
        }
    }
    return escaped;
}

}  // namespace keyfall::services
