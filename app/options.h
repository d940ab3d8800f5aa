#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace keyfall::app {

// What the program is asked to do: open the game's window, or print part of the player's data.
enum class Command { Window, Catalog, Stats };

// What the command line asks of the game.
struct Options {
    Command command = Command::Window;
    bool help = false;
    std::optional<int> frames;                        // stop after this many frames
    std::optional<std::filesystem::path> screenshot;  // where the last of those frames goes as a PNG
    std::optional<std::filesystem::path> dataDir;     // the persistent data folder
    std::optional<std::filesystem::path> settings;    // the deployment settings file
};

// A command line the game cannot follow; the message says what is wrong with it.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the arguments that follow the program's name; throws UsageError for anything it does not know.
Options parseOptions(std::span<const std::string_view> arguments);
// How to call the game: a line for each option.
std::string usage();

}  // namespace keyfall::app
