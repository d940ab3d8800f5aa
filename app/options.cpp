/*
 * Two tables describe the commands and the options, and both the parser and the help text are made
 * from them. parseOptions() settles the command first, then finds the rule for each option, checks
 * its value and lets the rule record it in Options. Whatever does not fit is thrown as a
 * UsageError, so a caller never gets half-filled options.
 */
#include "app/options.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace keyfall::app {

namespace {

// One option: its name, the name of its value (none for a switch), what it does, how it is recorded,
// and whether it only concerns the window.
struct OptionRule {
    std::string_view name;
    // Empty marks a switch; otherwise it is the placeholder shown in the help and in the errors
    // about a lacking value.
    std::string_view value;
    std::string_view help;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*apply)(Options& options, std::string_view value);
    bool windowOnly = false;
};

// One command: its name and what it prints.
struct CommandRule {
    std::string_view name;
    Command command;
    std::string_view help;
};

// The size is written out: a further entry needs a higher number, and a number too high would
// leave blank entries in the help. Command::Window has no entry, as it is what runs when no
// command is given.
constexpr std::array<CommandRule, 2> commands{{
    {"catalog", Command::Catalog, "bring the song store up to date, then print each song as a line of JSON"},
    {"stats", Command::Stats, "print the player's stored totals and settings as JSON"},
}};

int positiveNumber(std::string_view name, std::string_view text) {
    int number = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The end check refuses "12x", where parsing stops at the x. A number too big for an int comes
    // back as an error, and "0" and "-3" parse but fail the last test.
    if (error != std::errc() || end != text.data() + text.size() || number <= 0) {
        throw UsageError(std::string(name) + " needs a whole number above 0, not '" + std::string(text) + "'");
    }
    return number;
}

// The order here is the order in the help.
constexpr std::array<OptionRule, 5> rules{{
    {"--help", "", "show this help and exit", [](Options& o, std::string_view) { o.help = true; }},
    {"--frames", "N", "stop after N frames",
     [](Options& o, std::string_view value) { o.frames = positiveNumber("--frames", value); }, true},
    {"--screenshot", "FILE", "write the last frame as a PNG image (needs --frames)",
     [](Options& o, std::string_view value) { o.screenshot = std::filesystem::path(value); }, true},
    {"--data-dir", "DIR", "keep the game's data in DIR instead of the user's data folder",
     [](Options& o, std::string_view value) { o.dataDir = std::filesystem::path(value); }},
    {"--settings", "FILE", "read the deployment settings from FILE (default: settings.json beside the program)",
     [](Options& o, std::string_view value) { o.settings = std::filesystem::path(value); }},
}};

const OptionRule& ruleFor(std::string_view name) {
    auto it = std::find_if(rules.begin(), rules.end(), [&](const OptionRule& r) { return r.name == name; });
    if (it == rules.end()) throw UsageError("unknown option '" + std::string(name) + "'");
    return *it;
}

}  // namespace

Options parseOptions(std::span<const std::string_view> arguments) {
    Options options;
    std::size_t first = 0;
    // A command counts only in first place; in "--data-dir d stats" the last word is an unexpected
    // argument.
    if (!arguments.empty() && !arguments[0].starts_with("-")) {
        auto it = std::find_if(commands.begin(), commands.end(),
                               [&](const CommandRule& c) { return c.name == arguments[0]; });
        if (it == commands.end()) throw UsageError("unknown command '" + std::string(arguments[0]) + "'");
        options.command = it->command;
        first = 1;
    }
    for (std::size_t i = first; i < arguments.size(); ++i) {
        std::string_view argument = arguments[i];
        if (!argument.starts_with("-")) throw UsageError("unexpected argument '" + std::string(argument) + "'");
        // Both "--frames 5" and "--frames=5".
        std::size_t equals = argument.find('=');
        // Without an equals sign, find() gives npos and substr() returns the whole argument.
        const OptionRule& rule = ruleFor(argument.substr(0, equals));
        // Keeps "no value given" apart from the empty value of "--frames=", which is refused
        // below.
        std::optional<std::string_view> value;
        if (equals != std::string_view::npos) {
            value = argument.substr(equals + 1);
        } else if (!rule.value.empty()) {
            if (i + 1 == arguments.size())
                throw UsageError(std::string(rule.name) + " needs a value: " + std::string(rule.value));
            // Takes the next argument as it stands, even one that starts with a dash, and moves
            // the loop past it.
            value = arguments[++i];
        }
        if (rule.value.empty() && value) throw UsageError(std::string(rule.name) + " takes no value");
        if (value && value->empty())
            throw UsageError(std::string(rule.name) + " needs a value: " + std::string(rule.value));
        if (rule.windowOnly && options.command != Command::Window)
            throw UsageError(std::string(rule.name) + " only goes with the game's window, not with a command");
        // A repeated option overwrites the earlier value, so the last one counts.
        rule.apply(options, value.value_or(""));
    }
    // Checked after the loop so that the two options may come in either order.
    if (options.screenshot && !options.frames)
        throw UsageError("--screenshot needs --frames to say which frame to keep");
    return options;
}

std::string usage() {
    auto line = [](std::string left, std::string_view help) {
        // Help starts at column 22, or two spaces after a longer left part: 12 characters are
        // padded to 22, 25 to 27.
        left.resize(std::max<std::size_t>(left.size() + 2, 22), ' ');
        return left + std::string(help) + "\n";
    };
    std::string text =
        "Usage: keyfall [command] [options]\n\nWithout a command the game opens its window.\n\nCommands:\n";
    for (const CommandRule& command : commands) text += line("  " + std::string(command.name), command.help);
    text += "\nOptions:\n";
    for (const OptionRule& rule : rules) {
        text +=
            line("  " + std::string(rule.name) + (rule.value.empty() ? "" : " " + std::string(rule.value)), rule.help);
    }
    return text;
}

}  // namespace keyfall::app
