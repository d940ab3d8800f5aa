#pragma once

#include <string>
#include <vector>

#include "platform/system/clipboard.h"
#include "platform/system/url_opener.h"

namespace keyfall::headless {

// A clipboard that keeps what was put on it, for runs without a desktop.
class RecordingClipboard : public system::Clipboard {
public:
    void setText(const std::string& text) override { texts.push_back(text); }
    std::vector<std::string> texts;
};

// Keeps the addresses it is asked to open instead of opening them.
class RecordingUrlOpener : public system::UrlOpener {
public:
    void openUrl(const std::string& url) override { urls.push_back(url); }
    std::vector<std::string> urls;
};

}  // namespace keyfall::headless
