#pragma once

#include <map>
#include <stdexcept>
#include <string>

namespace keyfall::analytics {

// Named text values sent with an event.
using EventParameters = std::map<std::string, std::string>;

// An analytics SDK: named events, sent as they happen.
class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void initialize() = 0;
    virtual void logEvent(const std::string& name, const EventParameters& parameters = {}) = 0;
};

// An event that could not be recorded.
class AnalyticsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace keyfall::analytics
