/*
 * Runs URL transfers on one background thread that drives a libcurl multi handle. Callers post
 * commands into a list guarded by a mutex; each pass of the loop takes them, lets curl move data,
 * collects ended and stalled transfers, and publishes results and progress into a report that
 * takeReport() swaps out. While the thread runs, transfers and their curl handles belong to it
 * alone, and other threads only call curl_multi_wakeup(), which curl allows. The callbacks run
 * inside curl_multi_perform(), so they need no lock.
 */
#include "platform/net/web_worker.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "platform/net/net_error.h"

namespace keyfall::net {

namespace {

using Clock = std::chrono::steady_clock;

// How long the thread sleeps between looks at running transfers (stalls, progress) and when idle;
// a new command wakes it at once.
constexpr int activeWaitMs = 50;
constexpr int idleWaitMs = 1000;

// The static makes curl's global start happen once per process, even when two workers are built at
// the same time. A failure is remembered, so later workers throw as well.
void startCurl() {
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (started != CURLE_OK) throw NetError(std::string("cannot start libcurl: ") + curl_easy_strerror(started));
}

struct EasyCleanup {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};

struct MultiCleanup {
    void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};

struct UrlCleanup {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

// Curl holds this object's address as callback and private data, so it must not move while the
// transfer runs; the map therefore stores it through a unique_ptr.
struct Transfer {
    std::uint64_t id = 0;
    std::size_t maxBodyBytes = 0;
    // Set when the body passed maxBodyBytes and was cut there.
    bool tooLarge = false;
    std::string url;
    // Parsed apart from the easy handle, which uses it until the transfer ends.
    std::unique_ptr<CURLU, UrlCleanup> parsedUrl;
    // Declared after parsedUrl and so destroyed before it: curl lets go of the URL handle before
    // that is freed.
    std::unique_ptr<CURL, EasyCleanup> easy;
    Bytes body;
    char errorText[CURL_ERROR_SIZE] = {};
    // The stall clock runs only once a connection is made; before that the connect timeout rules.
    bool connected = false;
    Clock::time_point lastActivity;
    float reportedProgress = 0;
};

std::size_t receiveBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    // The stored body never exceeds the cap, so the subtraction cannot wrap. With a cap of 100 and
    // 90 bytes held, a chunk of 10 fits, while a chunk of 11 is refused whole.
    if (size * count > transfer.maxBodyBytes - transfer.body.size()) {
        transfer.tooLarge = true;
        return 0;  // curl ends the transfer with a write error
    }
    // The exception must not unwind through curl's C code, so a failed allocation becomes a short
    // count.
    try {
        transfer.body.insert(transfer.body.end(), data, data + size * count);
    } catch (const std::bad_alloc&) {
        return 0;  // curl ends the transfer with a write error
    }
    transfer.connected = true;
    transfer.lastActivity = Clock::now();
    return size * count;
}

// The header text is ignored; its arrival alone restarts the stall clock. Returning less than the
// full count would end the transfer.
std::size_t receiveHeader(char*, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    transfer.connected = true;
    transfer.lastActivity = Clock::now();
    return size * count;
}

// Curl calls this when the connection is ready but the request is not yet sent, so a server that
// accepts and then stays silent is caught by failStalled().
int connectionMade(void* user, char*, char*, int, int) {
    auto& transfer = *static_cast<Transfer*>(user);
    transfer.connected = true;
    transfer.lastActivity = Clock::now();
    return CURL_PREREQFUNC_OK;
}

struct Command {
    std::uint64_t id = 0;
    std::optional<std::string> url;  // a start when set, else a cancel
};

}  // namespace

struct WebWorker::Impl {
    explicit Impl(const WebClientSettings& settings) : settings(settings) {
        startCurl();
        multi.reset(curl_multi_init());
        if (!multi) throw NetError("cannot start libcurl: no multi handle");
        // Started last, because run() uses the multi handle from its first pass.
        thread = std::thread([this] { run(); });
    }

    ~Impl() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        // Without the wakeup the join could wait for the rest of a poll, up to idleWaitMs.
        curl_multi_wakeup(multi.get());
        thread.join();
    }

    void post(Command command) {
        {
            std::lock_guard lock(mutex);
            commands.push_back(std::move(command));
        }
        // A wakeup sent while the loop is not polling is not lost: curl makes the next poll return
        // at once.
        curl_multi_wakeup(multi.get());
    }

    void run() {
        while (true) {
            std::vector<Command> taken;
            {
                std::lock_guard lock(mutex);
                if (stopping) break;
                // The swap leaves an empty list behind and keeps the lock short, so post() never
                // waits for curl's work.
                taken.swap(commands);
            }
            // Commands run in the order posted, so a start and a cancel of one id in the same
            // batch begin the transfer and then drop it.
            for (Command& command : taken) {
                if (command.url) {
                    begin(command.id, std::move(*command.url));
                } else {
                    drop(command.id);
                }
            }
            int running = 0;
            curl_multi_perform(multi.get(), &running);
            // Ended transfers leave the map before the stall check, so one that has just completed
            // cannot be failed as stalled.
            collectFinished();
            failStalled();
            publish();
            curl_multi_poll(multi.get(), nullptr, 0, transfers.empty() ? idleWaitMs : activeWaitMs, nullptr);
        }
        // Curl wants each easy handle taken out of the multi handle before it is cleaned up, which
        // clear() does.
        for (auto& [id, transfer] : transfers) curl_multi_remove_handle(multi.get(), transfer->easy.get());
        transfers.clear();
    }

    // Failures here become finished results with status 0 instead of exceptions, so the caller
    // learns of them through the report. A transfer enters the map only after curl has accepted
    // it; on an early return the unique_ptr frees its handles. The id must not be one that is
    // still running.
    void begin(std::uint64_t id, std::string url) {
        auto transfer = std::make_unique<Transfer>();
        transfer->id = id;
        transfer->maxBodyBytes = settings.maxBodyBytes;
        transfer->url = std::move(url);
        transfer->parsedUrl.reset(curl_url());
        transfer->easy.reset(curl_easy_init());
        CURL* easy = transfer->easy.get();
        if (!easy || !transfer->parsedUrl) {
            finished.push_back({id, 0, transfer->url + ": cannot start the transfer", {}});
            return;
        }
        // Local URLs are built as "file://" + path, and a path may hold spaces.
        CURLUcode parsed = curl_url_set(transfer->parsedUrl.get(), CURLUPART_URL, transfer->url.c_str(),
                                        CURLU_ALLOW_SPACE | CURLU_URLENCODE);
        if (parsed != CURLUE_OK) {
            finished.push_back({id, 0, transfer->url + ": " + curl_url_strerror(parsed), {}});
            return;
        }
        Transfer* user = transfer.get();
        CURLcode set = CURLE_OK;
        // Keeps the first failure and skips the options after it, so one check covers the whole
        // list. curl_easy_setopt() is variadic, so each value must already have the type curl
        // reads, such as long or curl_off_t.
        auto option = [&](CURLoption name, auto value) {
            if (set == CURLE_OK) set = curl_easy_setopt(easy, name, value);
        };
        option(CURLOPT_CURLU, user->parsedUrl.get());
        option(CURLOPT_PROTOCOLS_STR, "http,https,file");
        option(CURLOPT_FOLLOWLOCATION, 1L);
        // Narrower than the list for the first URL: a redirect from a web server cannot lead to a
        // local file.
        option(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        option(CURLOPT_MAXREDIRS, static_cast<long>(settings.maxRedirects));
        // Refuses a told length over the cap before any of the body comes.
        option(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(settings.maxBodyBytes));
        // Limits the connecting phase only. No total time is set, so a long download goes on as
        // long as data keeps coming.
        option(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(settings.connectTimeout.count()));
        // Keeps curl from using signals for timeouts, which do not suit a program with several
        // threads.
        option(CURLOPT_NOSIGNAL, 1L);
        option(CURLOPT_ERRORBUFFER, user->errorText);
        // Lets collectFinished() get from curl's easy handle back to the Transfer.
        option(CURLOPT_PRIVATE, static_cast<void*>(user));
        option(CURLOPT_WRITEFUNCTION, &receiveBody);
        option(CURLOPT_WRITEDATA, static_cast<void*>(user));
        option(CURLOPT_HEADERFUNCTION, &receiveHeader);
        option(CURLOPT_HEADERDATA, static_cast<void*>(user));
        option(CURLOPT_PREREQFUNCTION, &connectionMade);
        option(CURLOPT_PREREQDATA, static_cast<void*>(user));
        if (set != CURLE_OK) {
            finished.push_back({id, 0, user->url + ": " + curl_easy_strerror(set), {}});
            return;
        }
        CURLMcode added = curl_multi_add_handle(multi.get(), easy);
        if (added != CURLM_OK) {
            finished.push_back({id, 0, user->url + ": " + curl_multi_strerror(added), {}});
            return;
        }
        user->lastActivity = Clock::now();
        transfers.emplace(id, std::move(transfer));
    }

    void drop(std::uint64_t id) {
        auto found = transfers.find(id);
        // A cancel may come after the transfer has ended by itself.
        if (found == transfers.end()) return;
        curl_multi_remove_handle(multi.get(), found->second->easy.get());
        transfers.erase(found);
    }

    // Ends in drop(), which destroys the transfer, so the reference is dead afterwards and
    // everything needed must be moved out first.
    void finish(Transfer& transfer, std::string error) {
        long status = 0;
        curl_easy_getinfo(transfer.easy.get(), CURLINFO_RESPONSE_CODE, &status);
        // Curl counts an HTTP error page as a success. A 404 thus gets an error here and its body
        // is not passed on, while a local file, which has status 0, passes.
        if (error.empty() && status >= 400) {
            error = transfer.url + ": the server answered with HTTP status " + std::to_string(status);
        }
        TransferResult result{transfer.id, static_cast<int>(status), std::move(error), {}};
        if (result.error.empty()) result.body = std::move(transfer.body);
        finished.push_back(std::move(result));
        drop(transfer.id);
    }

    void collectFinished() {
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi.get(), &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            // Copied now because the message does not survive the removal of its handle in
            // finish().
            CURLcode code = message->data.result;
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            std::string error;
            // Tested first, since a body cut by receiveBody() reaches us as a plain write error.
            // The second case is a length told in advance.
            if (transfer->tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
                error = transfer->url + ": the body is larger than the " + std::to_string(settings.maxBodyBytes) +
                        " bytes a download may have";
            } else if (code != CURLE_OK) {
                error =
                    transfer->url + ": " + (transfer->errorText[0] ? transfer->errorText : curl_easy_strerror(code));
            }
            finish(*transfer, std::move(error));
        }
    }

    void failStalled() {
        Clock::time_point now = Clock::now();
        // Gathered first, because finish() erases from the map and would break the loop over it.
        std::vector<Transfer*> stalled;
        for (auto& [id, transfer] : transfers) {
            if (transfer->connected && now - transfer->lastActivity > settings.stallTimeout) {
                stalled.push_back(transfer.get());
            }
        }
        for (Transfer* transfer : stalled) {
            auto seconds = std::chrono::duration<double>(settings.stallTimeout).count();
            char text[64];
            // %g drops needless zeros: 2500 ms reads "2.5 s" and 10000 ms reads "10 s".
            std::snprintf(text, sizeof text, "%g s", seconds);
            finish(*transfer, transfer->url + ": the server sent nothing for " + text);
        }
    }

    // Hands the progress that moved and the finished transfers to the main thread.
    void publish() {
        std::map<std::uint64_t, float> moved;
        for (auto& [id, transfer] : transfers) {
            curl_off_t size = -1;
            curl_easy_getinfo(transfer->easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size);
            // 250 of 1000 bytes give 0.25. An unknown length stays -1 and counts as no progress.
            float fraction = size > 0 ? std::min(1.0f, static_cast<float>(transfer->body.size()) / size) : 0.0f;
            if (fraction != transfer->reportedProgress) {
                transfer->reportedProgress = fraction;
                moved[id] = fraction;
            }
        }
        std::lock_guard lock(mutex);
        // Merged into what is still waiting, since several passes may go by between two calls of
        // takeReport(). A report can hold both a fraction and the result of one id.
        for (auto& [id, fraction] : moved) report.progress[id] = fraction;
        for (TransferResult& result : finished) report.finished.push_back(std::move(result));
        finished.clear();
    }

    const WebClientSettings settings;
    std::unique_ptr<CURLM, MultiCleanup> multi;

    std::mutex mutex;
    // Guarded by the mutex.
    std::vector<Command> commands;
    WorkerReport report;
    bool stopping = false;

    // The worker thread's own.
    std::map<std::uint64_t, std::unique_ptr<Transfer>> transfers;
    std::vector<TransferResult> finished;

    std::thread thread;
};

WebWorker::WebWorker(const WebClientSettings& settings) : impl_(std::make_unique<Impl>(settings)) {}

// Defined here because the unique_ptr needs the complete Impl to destroy it.
WebWorker::~WebWorker() = default;

void WebWorker::start(std::uint64_t id, std::string url) { impl_->post({id, std::move(url)}); }

void WebWorker::cancel(std::uint64_t id) { impl_->post({id, std::nullopt}); }

WorkerReport WebWorker::takeReport() {
    std::lock_guard lock(impl_->mutex);
    // Leaves an empty report behind, so nothing is handed out twice.
    return std::exchange(impl_->report, {});
}

}  // namespace keyfall::net
