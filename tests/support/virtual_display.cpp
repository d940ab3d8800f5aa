/*
 * Runs an Xvfb server for as long as a VirtualDisplay object lives. The constructor starts the
 * process with a pipe, waits until the server reports its display number there, and makes the
 * display name from it. The destructor ends the process and collects its exit status.
 */
#include "tests/support/virtual_display.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>
#include <vector>

extern char** environ;

namespace keyfall::testing {

namespace {

// Long enough for a machine that runs every test at once.
constexpr auto startWait = std::chrono::seconds(30);
// Applies to each of the two waits in stop(), which can thus take up to 20 seconds.
constexpr auto stopWait = std::chrono::seconds(10);

std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Waits for the process to end, up to `wait`; answers whether it did.
bool reap(pid_t pid, std::chrono::milliseconds wait) {
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (true) {
        const pid_t ended = ::waitpid(pid, nullptr, WNOHANG);
        // With WNOHANG a running process gives 0. A negative answer, as when the child was already
        // collected, leaves nothing to wait for.
        if (ended == pid || ended < 0) return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

void stop(pid_t pid) {
    ::kill(pid, SIGTERM);
    if (reap(pid, stopWait)) return;
    ::kill(pid, SIGKILL);
    reap(pid, stopWait);
}

}  // namespace

VirtualDisplay::VirtualDisplay(int width, int height, const std::filesystem::path& log) {
    int ready[2];
    if (::pipe2(ready, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe for Xvfb");
    // Only the write end goes to Xvfb, without close-on-exec, under a number of its own.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    constexpr int childFd = 3;
    posix_spawn_file_actions_adddup2(&actions, ready[1], childFd);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Actions run in the order added: 1 is already the log by now, so errors land there too.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    std::vector<std::string> arguments = {"Xvfb",      "-displayfd", std::to_string(childFd), "-screen", "0", screen,
                                          "-nolisten", "tcp"};
    std::vector<char*> argv;
    // argv points into the strings, so arguments must not change until the spawn is done.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    const int spawned = ::posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(ready[1]);
    if (spawned != 0) {
        ::close(ready[0]);
        throw std::runtime_error("cannot start Xvfb");
    }

    // Xvfb writes its display number and a newline once it takes connections.
    std::string number;
    const auto deadline = std::chrono::steady_clock::now() + startWait;
    while (number.empty() || number.back() != '\n') {
        // Counted anew for each character, so the limit covers the whole number.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd fd{ready[0], POLLIN, 0};
        char c = 0;
        // If Xvfb dies, the last write end closes with it, since the parent has closed its own.
        // The read then gives 0 and the wait ends at once.
        if (left.count() <= 0 || ::poll(&fd, 1, static_cast<int>(left.count())) <= 0 || ::read(ready[0], &c, 1) != 1) {
            ::close(ready[0]);
            // The destructor does not run when a constructor throws, so the process is ended here.
            stop(pid_);
            throw std::runtime_error("Xvfb did not start: " + readAll(log));
        }
        number += c;
    }
    ::close(ready[0]);
    // Drops the newline: "99\n" becomes ":99".
    number.pop_back();
    name_ = ":" + number;
}

VirtualDisplay::~VirtualDisplay() { stop(pid_); }

bool VirtualDisplay::available() { return std::system("command -v Xvfb >/dev/null 2>&1") == 0; }

}  // namespace keyfall::testing
