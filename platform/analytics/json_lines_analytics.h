#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/analytics/analytics.h"

namespace keyfall::analytics {

// Records events in a local file, one JSON object a line:
//   {"event":"MenuScene","parameters":{},"timeMs":1767225600000}
// Each event is one append of a whole line to a file opened and closed for it. A write cut short by a
// crash can leave only a torn last line, and the next event starts on a line of its own after it, so
// a torn line never swallows a good one.
class JsonLinesAnalytics : public Analytics {
public:
    // Milliseconds since the Unix epoch.
    using Clock = std::function<std::int64_t()>;

    explicit JsonLinesAnalytics(std::filesystem::path file, Clock clock = {});

    void initialize() override {}
    // Appends the event; a file that cannot be written throws AnalyticsError.
    void logEvent(const std::string& name, const EventParameters& parameters = {}) override;

    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
    Clock clock_;
};

struct LoggedEvent {
    std::string name;
    EventParameters parameters;
    std::int64_t timeMs = 0;
};

// What a log file holds. A torn or foreign line is left out; a missing file holds nothing.
struct AnalyticsLog {
    std::vector<LoggedEvent> events;
    int skippedLines = 0;
};
AnalyticsLog readAnalyticsLog(const std::filesystem::path& file);

}  // namespace keyfall::analytics
