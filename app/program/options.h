#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace keyfall::app {

// What the program is asked to do: open the game's window, play one song, or print part of the
// player's data.
enum class Command { Window, Play, Menu, Calibrate, Catalog, Stats };

// What the automatic player does when the continue offer opens.
enum class OfferChoice { Diamonds, Video, GiveUp, Wait };

// What the command line asks of the game.
struct Options {
    Command command = Command::Window;
    bool help = false;
    std::optional<int> frames;                        // stop after this many frames
    std::optional<std::filesystem::path> screenshot;  // where the last of those frames goes as a PNG
    std::optional<std::filesystem::path> dataDir;     // the persistent data folder
    std::optional<std::filesystem::path> settings;    // the deployment settings file
    bool fullscreen = false;                          // the window fills the screen instead of its own size

    // Playing one song.
    std::int64_t songId = 0;       // 0: the song played last
    bool headless = false;         // fixed frame time, no window, no device audio
    bool autoplay = false;         // an automatic player taps the tiles
    std::optional<int> missAfter;  // the automatic player lets tiles pass after this many hits
    std::optional<int> laps;       // ... or after this many completed laps
    OfferChoice atOffer = OfferChoice::Wait;
    std::vector<double> pauseAt;        // song times, in seconds, at which the app is paused
    std::optional<std::uint32_t> seed;  // the game's chance, for a run that can be replayed
    std::optional<int> maxFrames;       // end after this many frames
    std::optional<std::string> report;  // where the run's report goes: a file, or "-" for the output
    std::optional<int> audioLatencyMs;  // headless: how late what is rendered is heard
    std::optional<int> audioOffsetMs;   // the player's audio offset, instead of the stored one
    std::optional<int> audioRate;       // the rate asked of the sound device instead of its own

    // Driving the menu.
    std::optional<std::filesystem::path> script;  // the steps, one a line

    // Calibrating the audio offset.
    std::optional<int> autotapLateMs;  // an automatic tapper taps this late after each heard click
    int autotapSpreadMs = 0;           // its taps fall this much early and late in turn
    bool save = false;                 // the automatic tapper's proposal is stored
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
