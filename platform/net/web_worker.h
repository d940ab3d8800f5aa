#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/bytes.h"
#include "platform/net/web_client_settings.h"

namespace keyfall::net {

// How one transfer ended.
struct TransferResult {
    std::uint64_t id = 0;
    int status = 0;
    std::string error;
    Bytes body;
};

// What happened to the transfers since the previous report.
struct WorkerReport {
    // The latest body fraction of each transfer whose progress moved.
    std::map<std::uint64_t, float> progress;
    std::vector<TransferResult> finished;
};

// Runs transfers with libcurl on a thread of its own. Its operations are called from the main thread;
// a transfer that was cancelled is never reported.
class WebWorker {
public:
    explicit WebWorker(const WebClientSettings& settings);
    // Stops every transfer and joins the thread.
    ~WebWorker();
    WebWorker(const WebWorker&) = delete;
    WebWorker& operator=(const WebWorker&) = delete;

    // Starts a GET of the URL under the given id.
    void start(std::uint64_t id, std::string url);
    // Stops the transfer of that id; a finished or unknown one is ignored.
    void cancel(std::uint64_t id);
    // Takes what happened since the previous call.
    WorkerReport takeReport();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace keyfall::net
