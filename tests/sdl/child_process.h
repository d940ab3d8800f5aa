#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace keyfall::testing {

// A program started on an X display, its output going to a file; ended and waited for when destroyed.
class ChildProcess {
public:
    // Starts `arguments[0]` (looked up on PATH) with DISPLAY set to `displayName`; throws when it cannot.
    ChildProcess(const std::vector<std::string>& arguments, const std::string& displayName,
                 const std::filesystem::path& log);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Waits up to `wait` for the program to end; its exit status, or nothing while it runs on (or -1 when a
    // signal ended it).
    std::optional<int> waitForExit(std::chrono::milliseconds wait);
    // Asks the program to end (SIGTERM) and waits for it.
    std::optional<int> stop();
    pid_t pid() const { return pid_; }

private:
    pid_t pid_ = -1;
    std::optional<int> status_;
};

// Whether a program is on PATH.
bool installed(const std::string& program);

}  // namespace keyfall::testing
