/*
 * Holds one request's state and cancels its transfer when it is dropped or abandoned unfinished.
 * The worker is reached through a weak reference, so a request may outlive it.
 */
#include "platform/net/web_request.h"

#include "platform/net/web_worker.h"

namespace keyfall::net {

WebRequest::WebRequest(std::string url, std::uint64_t id, std::weak_ptr<WebWorker> worker)
    : url_(std::move(url)), id_(id), worker_(std::move(worker)) {}

WebRequest::~WebRequest() {
    if (done_) return;
    if (auto worker = worker_.lock()) worker->cancel(id_);
}

void WebRequest::abandon() {
    if (done_) return;
    // Setting done_ here also keeps the destructor from cancelling again.
    finish(status_, url_ + ": abandoned", {});
    if (auto worker = worker_.lock()) worker->cancel(id_);
}

void WebRequest::finish(int status, std::string error, Bytes body) {
    done_ = true;
    progress_ = 1;
    status_ = status;
    error_ = std::move(error);
    bytes_ = std::move(body);
}

}  // namespace keyfall::net
