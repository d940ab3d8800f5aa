/*
 * Changes one environment variable for a scope and puts the earlier state back at its end, telling
 * an unset variable from an empty one.
 */
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace keyfall::testing {

// Sets an environment variable, or unsets it when given no value, while it lives.
class EnvironmentVariable {
public:
    EnvironmentVariable(const char* name, const std::optional<std::string>& value) : name_(name) {
        // Copied into a string because the pointer from getenv may stop being valid once setenv or
        // unsetenv runs.
        if (const char* old = std::getenv(name)) saved_ = old;
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    ~EnvironmentVariable() {
        if (saved_) {
            setenv(name_, saved_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

private:
    // Keeps the pointer, not a copy, so the name must outlive this object, as a string literal
    // does.
    const char* name_;
    std::optional<std::string> saved_;
};

}  // namespace keyfall::testing
