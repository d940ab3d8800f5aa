#include "platform/net/web_client.h"

#include <utility>

#include "platform/net/web_worker.h"

namespace keyfall::net {

WebClient::WebClient(WebClientSettings settings) : worker_(std::make_shared<WebWorker>(settings)) {}

WebClient::~WebClient() {
    // Requests hold the worker weakly too, so those that outlive the client find nothing left to
    // cancel.
    worker_.reset();
    for (auto& [id, weak] : pending_) {
        auto request = weak.lock();
        if (request && !request->isDone())
            request->finish(0, request->url() + ": cancelled, the web client closed", {});
    }
}

std::shared_ptr<WebRequest> WebClient::get(std::string url) {
    std::uint64_t id = nextId_++;
    // The request copies the URL, since the original is moved into the worker below.
    std::shared_ptr<WebRequest> request(new WebRequest(url, id, worker_));
    pending_.emplace(id, request);
    worker_->start(id, std::move(url));
    return request;
}

void WebClient::poll() {
    WorkerReport report = worker_->takeReport();
    // Progress goes first: finish sets it to 1, and a done request takes no more fractions.
    for (const auto& [id, fraction] : report.progress) {
        auto found = pending_.find(id);
        if (found == pending_.end()) continue;
        if (auto request = found->second.lock(); request && !request->isDone()) request->setProgress(fraction);
    }
    for (TransferResult& result : report.finished) {
        auto found = pending_.find(result.id);
        if (found == pending_.end()) continue;
        if (auto request = found->second.lock(); request && !request->isDone()) {
            request->finish(result.status, std::move(result.error), std::move(result.body));
        }
    }
    // Finished requests are forgotten, and so are abandoned and dropped ones, which get no result.
    std::erase_if(pending_, [](const auto& entry) {
        auto request = entry.second.lock();
        return !request || request->isDone();
    });
}

bool WebClient::busy() const {
    for (const auto& [id, weak] : pending_) {
        if (auto request = weak.lock(); request && !request->isDone()) return true;
    }
    return false;
}

}  // namespace keyfall::net
