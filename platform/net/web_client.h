#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/net/web_client_settings.h"
#include "platform/net/web_request.h"

namespace keyfall::net {

class WebWorker;

// Web requests for the main thread. Transfers run on one worker thread; their progress and results
// reach the requests only in poll(). Allowed URLs are http, https and file; redirects are followed
// to http and https only.
class WebClient {
public:
    explicit WebClient(WebClientSettings settings = {});
    // Stops every transfer; unfinished requests end with an error.
    ~WebClient();
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    // Starts a GET of the URL and returns its request at once.
    std::shared_ptr<WebRequest> get(std::string url);
    // Moves the progress and results that arrived since the last call into their requests; called
    // once per frame on the main thread.
    void poll();
    // Whether a request is still under way: started, not done and not abandoned, as the last poll saw.
    bool busy() const;

private:
    std::shared_ptr<WebWorker> worker_;
    std::unordered_map<std::uint64_t, std::weak_ptr<WebRequest>> pending_;
    std::uint64_t nextId_ = 1;
};

}  // namespace keyfall::net
