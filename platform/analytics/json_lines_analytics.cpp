/*
 * Appends analytics events to a file as single JSON lines and reads such a file back. logEvent
 * builds the whole line, opens the file, adds a leading newline if the last line was torn, writes
 * until every byte is out, and closes, throwing AnalyticsError at a failed system call. No
 * descriptor outlives a call. readAnalyticsLog goes the other way and tolerates damage by counting
 * lines it cannot use instead of throwing.
 */
#include "platform/analytics/json_lines_analytics.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <utility>

namespace keyfall::analytics {

namespace {

std::int64_t systemMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Reads errno, so it must be called straight after the failing call. In logEvent the message is
// built before unwinding closes the descriptor, so that close cannot change the reason reported.
AnalyticsError failure(const std::filesystem::path& file, const char* what) {
    return AnalyticsError("analytics " + file.string() + ": " + what + ": " + std::strerror(errno));
}

class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    // Closes now, so that a failing close is seen.
    int close() { return ::close(std::exchange(fd_, -1)); }

private:
    // -1 when the open failed or close() has run, so the destructor never closes a descriptor
    // twice.
    int fd_;
};

// An empty file, or one that cannot be examined, counts as ending in a newline, so the event is
// then written without an extra one.
bool endsInNewline(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0 || info.st_size == 0) return true;
    char last = 0;
    return ::pread(fd, &last, 1, info.st_size - 1) != 1 || last == '\n';
}

}  // namespace

JsonLinesAnalytics::JsonLinesAnalytics(std::filesystem::path file, Clock clock)
    : file_(std::move(file)), clock_(clock ? std::move(clock) : Clock(systemMilliseconds)) {}

void JsonLinesAnalytics::logEvent(const std::string& name, const EventParameters& parameters) {
    // Newlines inside names or values are escaped by the dump, which keeps the event on one
    // physical line.
    nlohmann::json event = {{"event", name}, {"parameters", parameters}, {"timeMs", clock_()}};
    // Invalid UTF-8 in a name is replaced, not thrown, so an odd text never loses the event.
    std::string line = event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";

    // Read access is needed for the check of the last byte, and O_APPEND puts each write at the
    // current end of the file.
    Fd fd(::open(file_.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0600));
    if (fd.get() < 0) throw failure(file_, "cannot open");
    // A line torn by an earlier crash is closed off, so this event reads on its own line.
    if (!endsInNewline(fd.get())) line.insert(line.begin(), '\n');
    std::size_t written = 0;
    // write may take only part of the line, so the loop goes on from the first unwritten byte; an
    // interrupted call is repeated.
    while (written < line.size()) {
        ssize_t n = ::write(fd.get(), line.data() + written, line.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw failure(file_, "cannot write");
        written += static_cast<std::size_t>(n);
    }
    if (fd.close() != 0) throw failure(file_, "cannot close");
}

AnalyticsLog readAnalyticsLog(const std::filesystem::path& file) {
    AnalyticsLog log;
    std::ifstream in(file, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        // With exceptions off, a bad parse gives a discarded value, which is counted as skipped.
        // Empty lines are passed over uncounted.
        nlohmann::json json = nlohmann::json::parse(line, nullptr, false);
        if (json.is_discarded() || !json.is_object() || !json.contains("event") || !json["event"].is_string()) {
            ++log.skippedLines;
            continue;
        }
        LoggedEvent event;
        event.name = json["event"].get<std::string>();
        // A missing or non-integer time leaves timeMs at 0, and the event is still kept.
        if (json.contains("timeMs") && json["timeMs"].is_number_integer())
            event.timeMs = json["timeMs"].get<std::int64_t>();
        if (json.contains("parameters") && json["parameters"].is_object()) {
            for (const auto& [key, value] : json["parameters"].items()) {
                if (value.is_string()) event.parameters[key] = value.get<std::string>();
            }
        }
        log.events.push_back(std::move(event));
    }
    return log;
}

}  // namespace keyfall::analytics
