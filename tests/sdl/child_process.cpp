/*
 * Starts a program through posix_spawnp with its own DISPLAY and a log file, then tracks its end
 * in status_. Once waitForExit has stored a status there, later calls return it without touching
 * the pid again; stop and the destructor both rely on this.
 */
#include "tests/sdl/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace keyfall::testing {

ChildProcess::ChildProcess(const std::vector<std::string>& arguments, const std::string& displayName,
                           const std::filesystem::path& log) {
    std::vector<std::string> environment{"DISPLAY=" + displayName};
    for (char** variable = environ; *variable != nullptr; ++variable) {
        // The inherited DISPLAY is dropped so that the new one is the only entry.
        if (std::strncmp(*variable, "DISPLAY=", 8) != 0) environment.emplace_back(*variable);
    }
    std::vector<char*> envp;
    // Pointers are taken only after the vector is full, because growth could move the strings.
    for (std::string& variable : environment) envp.push_back(variable.data());
    envp.push_back(nullptr);
    std::vector<std::string> copied = arguments;
    std::vector<char*> argv;
    for (std::string& argument : copied) argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Must follow the open, so that stderr joins stdout in the log.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    const int spawned = ::posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) throw std::runtime_error("cannot start " + arguments.front());
}

ChildProcess::~ChildProcess() {
    if (status_) return;
    if (!stop()) {
        ::kill(pid_, SIGKILL);
        waitForExit(std::chrono::seconds(10));
    }
}

std::optional<int> ChildProcess::waitForExit(std::chrono::milliseconds wait) {
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (!status_) {
        int status = 0;
        // WNOHANG returns at once with 0 while the child runs, which lets the loop watch the
        // deadline.
        const pid_t ended = ::waitpid(pid_, &status, WNOHANG);
        if (ended == pid_) {
            status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        } else if (ended < 0) {
            status_ = -1;
        } else if (std::chrono::steady_clock::now() > deadline) {
            return std::nullopt;
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    return status_;
}

std::optional<int> ChildProcess::stop() {
    // A reaped pid may be given to another process, so no signal is sent once a status is known.
    if (!status_) ::kill(pid_, SIGTERM);
    return waitForExit(std::chrono::seconds(30));
}

bool installed(const std::string& program) {
    return std::system(("command -v '" + program + "' >/dev/null 2>&1").c_str()) == 0;
}

}  // namespace keyfall::testing
