#pragma once

#include <string>

namespace keyfall::system {

// Hands an address to the system, which opens it in the app registered for it (browser, mail, store).
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // The address must already be escaped; a system that cannot open it throws.
    virtual void openUrl(const std::string& url) = 0;
};

}  // namespace keyfall::system
