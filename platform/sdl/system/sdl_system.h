#pragma once

#include "platform/system/clipboard.h"
#include "platform/system/url_opener.h"

namespace keyfall::sdl {

// The clipboard of SDL's video subsystem; it keeps the subsystem up for its own lifetime.
class SdlClipboard : public system::Clipboard {
public:
    SdlClipboard();
    ~SdlClipboard() override;
    SdlClipboard(const SdlClipboard&) = delete;
    SdlClipboard& operator=(const SdlClipboard&) = delete;

    void setText(const std::string& text) override;
};

// Opens addresses with SDL_OpenURL: the desktop's browser, mail program or handler for the scheme.
class SdlUrlOpener : public system::UrlOpener {
public:
    void openUrl(const std::string& url) override;
};

}  // namespace keyfall::sdl
