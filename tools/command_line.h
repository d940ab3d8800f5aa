#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace keyfall::tools {

// A command line that does not make sense; the program prints the message and the usage.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct CommandLine {
    std::string command;                 // encrypt, decrypt, inspect, stats, build; empty with --help
    std::vector<std::string> arguments;  // the command's files
    std::optional<std::string> passPhrase;
    std::optional<std::string> saltHex;
    std::optional<std::string> settings;
    std::optional<std::string> out;
    std::optional<std::string> assets;
    std::optional<std::string> content;
    std::optional<int> jobs;
    std::vector<std::string> only;
    bool assetsOnly = false;
    bool help = false;
};

CommandLine parseCommandLine(const std::vector<std::string>& arguments);

// Every command and option.
std::string usageText();

}  // namespace keyfall::tools
