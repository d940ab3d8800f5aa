#include "menu/downloads/kept_download.h"

#include <exception>
#include <memory>
#include <system_error>

#include "platform/net/web_client.h"
#include "platform/storage/files.h"

namespace keyfall::menu {

namespace {

void removeQuietly(const std::filesystem::path& file) {
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
}

}  // namespace

engine::Routine downloadAndKeep(net::WebClient& client, DownloadToKeep what) {
    std::shared_ptr<net::WebRequest> request = client.get(what.url);
    while (!request->isDone()) {
        if (what.onProgress && what.onProgress(request->progress())) {
            request->abandon();
            co_return;
        }
        co_await engine::nextFrame();
    }
    if (!request->error().empty()) {
        what.onFailed({DownloadFailure::Stage::Transfer, request->error(), request->bytes()});
        co_return;
    }
    const std::filesystem::path written = storage::temporaryBeside(what.file, "download");
    try {
        storage::writeWhole(written, request->bytes());
    } catch (const std::exception& e) {
        what.onFailed({DownloadFailure::Stage::Keep, e.what(), request->bytes()});
        co_return;
    }
    try {
        what.check(written, request->bytes());
    } catch (const std::exception& e) {
        removeQuietly(written);
        what.onFailed({DownloadFailure::Stage::Check, e.what(), request->bytes()});
        co_return;
    }
    bool renamed = false;
    try {
        std::filesystem::rename(written, what.file);
        renamed = true;
        what.record(what.file);
    } catch (const std::exception& e) {
        removeQuietly(renamed ? what.file : written);
        what.onFailed({DownloadFailure::Stage::Keep, e.what(), request->bytes()});
        co_return;
    }
    what.onKept();
}

}  // namespace keyfall::menu
