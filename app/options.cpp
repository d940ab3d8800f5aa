#include "app/options.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace keyfall::app {

namespace {

// One option: its name, the name of its value (none for a switch), what it does and how it is recorded.
struct OptionRule {
    std::string_view name;
    std::string_view value;
    std::string_view help;
    void (*apply)(Options& options, std::string_view value);
};

int positiveNumber(std::string_view name, std::string_view text) {
    int number = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || number <= 0) {
        throw UsageError(std::string(name) + " needs a whole number above 0, not '" + std::string(text) + "'");
    }
    return number;
}

constexpr std::array<OptionRule, 4> rules{{
    {"--help", "", "show this help and exit", [](Options& o, std::string_view) { o.help = true; }},
    {"--frames", "N", "stop after N frames",
     [](Options& o, std::string_view value) { o.frames = positiveNumber("--frames", value); }},
    {"--screenshot", "FILE", "write the last frame as a PNG image (needs --frames)",
     [](Options& o, std::string_view value) { o.screenshot = std::filesystem::path(value); }},
    {"--data-dir", "DIR", "keep the game's data in DIR instead of the user's data folder",
     [](Options& o, std::string_view value) { o.dataDir = std::filesystem::path(value); }},
}};

const OptionRule& ruleFor(std::string_view name) {
    auto it = std::find_if(rules.begin(), rules.end(), [&](const OptionRule& r) { return r.name == name; });
    if (it == rules.end()) throw UsageError("unknown option '" + std::string(name) + "'");
    return *it;
}

}  // namespace

Options parseOptions(std::span<const std::string_view> arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string_view argument = arguments[i];
        if (!argument.starts_with("-")) throw UsageError("unexpected argument '" + std::string(argument) + "'");
        // Both "--frames 5" and "--frames=5".
        std::size_t equals = argument.find('=');
        const OptionRule& rule = ruleFor(argument.substr(0, equals));
        std::optional<std::string_view> value;
        if (equals != std::string_view::npos) {
            value = argument.substr(equals + 1);
        } else if (!rule.value.empty()) {
            if (i + 1 == arguments.size())
                throw UsageError(std::string(rule.name) + " needs a value: " + std::string(rule.value));
            value = arguments[++i];
        }
        if (rule.value.empty() && value) throw UsageError(std::string(rule.name) + " takes no value");
        if (value && value->empty())
            throw UsageError(std::string(rule.name) + " needs a value: " + std::string(rule.value));
        rule.apply(options, value.value_or(""));
    }
    if (options.screenshot && !options.frames)
        throw UsageError("--screenshot needs --frames to say which frame to keep");
    return options;
}

std::string usage() {
    std::string text = "Usage: keyfall [options]\n\nOptions:\n";
    for (const OptionRule& rule : rules) {
        std::string left = "  " + std::string(rule.name) + (rule.value.empty() ? "" : " " + std::string(rule.value));
        left.resize(std::max<std::size_t>(left.size() + 2, 22), ' ');
        text += left + std::string(rule.help) + "\n";
    }
    return text;
}

}  // namespace keyfall::app
