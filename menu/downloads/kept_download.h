#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/bytes.h"
#include "platform/engine/time/routine.h"

namespace keyfall::net {
class WebClient;
}

namespace keyfall::menu {

// Why a download was not kept: the transfer failed (the client's body cap included), the body failed
// its check, or writing, renaming or recording it failed.
struct DownloadFailure {
    enum class Stage { Transfer, Check, Keep };
    Stage stage;
    std::string message;
    // The body received; empty when the transfer failed.
    const Bytes& body;
};

// A file the menu downloads and keeps in the data folder, with what makes it fit to keep.
struct DownloadToKeep {
    std::string url;
    // The final name; it only ever holds a body that passed its check.
    std::filesystem::path file;
    // Throws when the body is not what the file must hold; sees it written under its temporary name.
    std::function<void(const std::filesystem::path& written, const Bytes& body)> check;
    // Notes the kept file in its record; a throw undoes the keeping.
    std::function<void(const std::filesystem::path& file)> record;
    // Called each frame of the transfer; true abandons it, and nothing more is called.
    std::function<bool(float progress)> onProgress;
    std::function<void()> onKept;
    std::function<void(const DownloadFailure&)> onFailed;
};

// Downloads, checks under a temporary name (swept at the next start if a kill leaves it), renames to
// the final name and records; a failure at any step leaves neither name on disk.
engine::Routine downloadAndKeep(net::WebClient& client, DownloadToKeep what);

}  // namespace keyfall::menu
