#pragma once

#include <string>
#include <vector>

#include "platform/system/clipboard.h"
#include "platform/system/screen.h"
#include "platform/system/system_error.h"
#include "platform/system/url_opener.h"

namespace keyfall::headless {

// A clipboard that keeps what was put on it, for runs without a desktop.
class RecordingClipboard : public system::Clipboard {
public:
    void setText(const std::string& text) override { texts.push_back(text); }
    std::vector<std::string> texts;
};

// Keeps the addresses it is asked to open instead of opening them; with a refusal set, it refuses each
// as a system without a program for it would.
class RecordingUrlOpener : public system::UrlOpener {
public:
    void openUrl(const std::string& url) override {
        if (!refusal.empty()) throw system::SystemError(refusal);
        urls.push_back(url);
    }
    std::vector<std::string> urls;
    std::string refusal;
};

// A display of a given size that keeps the window sizes it is asked for.
class RecordingScreen : public system::Screen {
public:
    struct Request {
        int width;
        int height;
        bool fullScreen;
        friend bool operator==(const Request&, const Request&) = default;
    };

    RecordingScreen(int displayWidth, int displayHeight) : displayWidth(displayWidth), displayHeight_(displayHeight) {}

    int displayHeight() const override { return displayHeight_; }
    void setResolution(int width, int height, bool fullScreen) override {
        requests.push_back({width, height, fullScreen});
    }

    int displayWidth;
    std::vector<Request> requests;

private:
    int displayHeight_;
};

}  // namespace keyfall::headless
