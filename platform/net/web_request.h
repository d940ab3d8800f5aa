#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/bytes.h"

namespace keyfall::net {

class WebWorker;

// One GET started by WebClient::get. Its state changes only on the main thread, inside
// WebClient::poll(), abandon() and the client's destruction, so it reads the same for a whole frame.
// Dropping the last reference to an unfinished request stops its transfer.
class WebRequest {
public:
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // The URL asked for.
    const std::string& url() const { return url_; }
    // The fraction of the body received, 0 to 1: 0 while the size is unknown, 1 once done.
    float progress() const { return progress_; }
    // True once the request succeeded, failed or was abandoned.
    bool isDone() const { return done_; }
    // Empty on success (and while running), else a plain text naming the URL and the problem.
    const std::string& error() const { return error_; }
    // The body; empty unless the request succeeded.
    const Bytes& bytes() const { return bytes_; }
    // The HTTP status of the last response; 0 for file:// and for failures before any response.
    int status() const { return status_; }
    // Stops the transfer: the request is done at once with an error and never succeeds later.
    // Harmless on a finished request.
    void abandon();

private:
    friend class WebClient;
    WebRequest(std::string url, std::uint64_t id, std::weak_ptr<WebWorker> worker);
    void setProgress(float fraction) { progress_ = fraction; }
    void finish(int status, std::string error, Bytes body);

    std::string url_;
    std::uint64_t id_;
    std::weak_ptr<WebWorker> worker_;
    float progress_ = 0;
    bool done_ = false;
    std::string error_;
    Bytes bytes_;
    int status_ = 0;
};

}  // namespace keyfall::net
