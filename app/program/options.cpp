/*
 * Turns the command line into an Options value, driven by two tables: one of commands and one of
 * options. parseOptions() walks the arguments once, looks each option up and keeps its rule with
 * the raw value text. Only when the command is certain does it check each option's scope and let
 * its rule write into Options, and after that it checks which options need or exclude each other.
 * usage() prints from the same two tables, so a new row is parsed and documented together. Bad
 * input leaves as a UsageError, so no half-filled Options reaches the caller.
 */
#include "app/program/options.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "timing/audio_offset.h"

namespace keyfall::app {

namespace {

// Which commands an option goes with.
enum Scope : unsigned { window = 1, play = 2, data = 4, menu = 8, calibrate = 16, everywhere = 31 };

// One option: its name, the name of its value (none for a switch), what it does, how it is recorded,
// and the commands it goes with.
struct OptionRule {
    // Includes the leading dashes, as it is compared whole with what was typed before any '='.
    std::string_view name;
    // Empty marks a switch: the parser then refuses a value, while a non-empty name makes a value
    // compulsory. The text itself only appears in messages and in the usage list.
    std::string_view value;
    std::string_view help;
    // A plain function pointer, so the lambdas in the table must capture nothing. It runs after
    // the scope check and may throw UsageError when the value does not parse.
    void (*apply)(Options& options, std::string_view value);
    // A set of Scope bits. Rows that leave it out get 31 = 1 + 2 + 4 + 8 + 16, which is each
    // command; --help, --data-dir and --settings rely on this.
    unsigned scope = everywhere;
};

// Gives the single bit that parseOptions() tests against an option's scope. Catalog and Stats
// share one bit, so an option cannot be allowed for one of them and refused for the other without
// a new Scope value.
unsigned scopeOf(Command command) {
    switch (command) {
        case Command::Window: return window;
        case Command::Play: return play;
        case Command::Menu: return menu;
        case Command::Calibrate: return calibrate;
        case Command::Catalog:
        case Command::Stats: return data;
    }
    // The switch covers each enumerator, so this is reached only by a value outside the enum; it
    // gives that path a return value.
    return data;
}

// One command: its name and what it prints.
struct CommandRule {
    // Matched exactly against the first argument that does not start with a dash.
    std::string_view name;
    Command command;
    std::string_view help;
};

// Command::Window has no row because it is the default in Options: it is chosen by naming no
// command. The order of the rows is the order in the usage text.
constexpr std::array<CommandRule, 5> commands{{
    {"play", Command::Play, "play the catalog song SONG_ID: keyfall play SONG_ID [options]"},
    {"menu", Command::Menu, "open the menu and perform the steps of a script: keyfall menu --script FILE [options]"},
    {"calibrate", Command::Calibrate,
     "open the Timing screen: tap along to a click to find the audio offset: keyfall calibrate [options]"},
    {"catalog", Command::Catalog, "bring the song store up to date, then print each song as a line of JSON"},
    {"stats", Command::Stats, "print the player's stored totals and settings as JSON"},
}};

// Reads the whole of `text` as a decimal number between `least` and `most`, both included; without
// `most` only the type limits it from above. For --audio-rate, "192000" passes, while "200000"
// parses but fails the upper bound and the message says "from 8000 to 192000".
template <class Number>
Number wholeNumber(std::string_view name, std::string_view text, Number least,
                   std::optional<Number> most = std::nullopt) {
    Number number = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // std::from_chars stops at the first character it cannot use, so comparing `end` with the end
    // of the text is what refuses "12abc". Empty text, a leading space or a plus sign, and a
    // number too big for the type come back in `error`; so does a minus sign when Number is
    // unsigned, as for --seed.
    if (error != std::errc() || end != text.data() + text.size() || number < least || (most && number > *most)) {
        const std::string range = most ? "from " + std::to_string(least) + " to " + std::to_string(*most)
                                       : "of at least " + std::to_string(least);
        throw UsageError(std::string(name) + " needs a whole number " + range + ", not '" + std::string(text) + "'");
    }
    return number;
}

// Sound devices run from telephone quality to studio rates; beyond them a song would decode to gigabytes.
int audioRate(std::string_view text) { return wholeNumber<int>("--audio-rate", text, 8000, 192000); }

// Zero is refused, so a frame limit that is present is at least 1. There is no stated upper bound,
// but a number that does not fit an int fails in from_chars and gets the same message.
int positiveNumber(std::string_view name, std::string_view text) { return wholeNumber<int>(name, text, 1); }

double songSeconds(std::string_view name, std::string_view text) {
    // The floating-point from_chars also reads "inf" and "nan", which is why isfinite is tested
    // apart from the sign. Fractions and exponents pass: "1e1" is 10 seconds.
    double seconds = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(seconds) || seconds < 0) {
        throw UsageError(std::string(name) + " needs a number of seconds of at least 0, not '" + std::string(text) +
                         "'");
    }
    return seconds;
}

// The words are matched exactly, capitals included, and must stay in step with the CHOICE list in
// the --at-offer help text below.
OfferChoice offerChoice(std::string_view text) {
    if (text == "diamonds") return OfferChoice::Diamonds;
    if (text == "video") return OfferChoice::Video;
    if (text == "give-up") return OfferChoice::GiveUp;
    if (text == "wait") return OfferChoice::Wait;
    throw UsageError("--at-offer takes diamonds, video, give-up or wait, not '" + std::string(text) + "'");
}

// The size must match the number of rows: one row too many does not compile, while a size set too
// high leaves blank rows that usage() would print. Each rule overwrites its field when the option
// is repeated, except --pause-at, which appends.
constexpr std::array<OptionRule, 22> rules{{
    {"--help", "", "show this help and exit", [](Options& o, std::string_view) { o.help = true; }},
    {"--frames", "N", "stop after N frames",
     [](Options& o, std::string_view value) { o.frames = positiveNumber("--frames", value); },
     window | menu | calibrate},
    {"--screenshot", "FILE", "write the last frame as a PNG image (needs --frames, or --max-frames with play)",
     [](Options& o, std::string_view value) { o.screenshot = std::filesystem::path(value); },
     window | play | menu | calibrate},
    {"--script", "FILE", "menu: the steps to perform, one a line",
     [](Options& o, std::string_view value) { o.script = std::filesystem::path(value); }, menu},
    {"--headless", "", "play, menu, calibrate: no window and no sound device, fixed frames, as fast as it runs",
     [](Options& o, std::string_view) { o.headless = true; }, play | menu | calibrate},
    {"--autoplay", "", "play, menu: an automatic player presses start and taps every tile on the hit line",
     [](Options& o, std::string_view) { o.autoplay = true; }, play | menu},
    {"--miss-after", "N", "play, menu: the automatic player lets every tile pass after its N-th hit",
     [](Options& o, std::string_view value) { o.missAfter = wholeNumber<int>("--miss-after", value, 0); }, play | menu},
    {"--laps", "N", "play, menu: the automatic player lets every tile pass after N completed laps",
     [](Options& o, std::string_view value) { o.laps = wholeNumber<int>("--laps", value, 0); }, play | menu},
    {"--at-offer", "CHOICE",
     "play, menu: what the automatic player does at the continue offer: diamonds|video|give-up|wait",
     [](Options& o, std::string_view value) { o.atOffer = offerChoice(value); }, play | menu},
    {"--fullscreen", "", "fill the screen instead of opening a window of the screen's height",
     [](Options& o, std::string_view) { o.fullscreen = true; }, window | play | menu | calibrate},
    {"--pause-at", "SECONDS",
     "play: the app is paused when the song reaches SECONDS (repeatable); the automatic "
     "player touches to resume 1 s later",
     [](Options& o, std::string_view value) { o.pauseAt.push_back(songSeconds("--pause-at", value)); }, play},
    {"--seed", "N", "play, menu: seed the game's chance so the run can be replayed",
     [](Options& o, std::string_view value) { o.seed = wholeNumber<std::uint32_t>("--seed", value, 0); }, play | menu},
    {"--max-frames", "N", "play: end after N frames",
     [](Options& o, std::string_view value) { o.maxFrames = positiveNumber("--max-frames", value); }, play},
    {"--audio-latency-ms", "L",
     "play, menu, calibrate: with --headless, what is rendered is heard L ms later, as on a sound card",
     [](Options& o, std::string_view value) { o.audioLatencyMs = wholeNumber<int>("--audio-latency-ms", value, 0); },
     play | menu | calibrate},
    {"--audio-offset-ms", "N",
     "play, menu, calibrate: the player's audio offset for this run, instead of the stored one",
     [](Options& o, std::string_view value) {
         // The limits are the timing code's own constants, so a change there moves both this check
         // and the range named in the message.
         o.audioOffsetMs =
             wholeNumber<int>("--audio-offset-ms", value, timing::LEAST_AUDIO_OFFSET_MS, timing::MOST_AUDIO_OFFSET_MS);
     },
     play | menu | calibrate},
    {"--audio-rate", "HZ",
     "play, menu, calibrate: ask the sound device for HZ frames a second instead of its own rate; with "
     "--headless, the rate the device runs at (44100 by default)",
     [](Options& o, std::string_view value) { o.audioRate = audioRate(value); }, play | menu | calibrate},
    {"--autotap-late-ms", "L",
     "calibrate: an automatic tapper taps L ms after each click as it is really heard, and the program ends "
     "once the taps propose an offset",
     [](Options& o, std::string_view value) { o.autotapLateMs = wholeNumber<int>("--autotap-late-ms", value, 0); },
     calibrate},
    {"--autotap-spread-ms", "S",
     "calibrate: the automatic tapper's taps fall S ms early and late of it in turn, an uneven player",
     [](Options& o, std::string_view value) {
         // Unlike the lateness above, the spread has an upper limit: 240 is accepted and 241 is
         // refused. When the option is not given the field keeps its default of 0.
         o.autotapSpreadMs = wholeNumber<int>("--autotap-spread-ms", value, 0, 240);
     },
     calibrate},
    {"--save", "", "calibrate: store the automatic tapper's proposal as the player's audio offset",
     [](Options& o, std::string_view) { o.save = true; }, calibrate},
    {"--report", "FILE", "play, menu, calibrate: write the report as JSON to FILE, or to the output with -",
     [](Options& o, std::string_view value) { o.report = std::string(value); }, play | menu | calibrate},
    {"--data-dir", "DIR", "keep the game's data in DIR instead of the user's data folder",
     [](Options& o, std::string_view value) { o.dataDir = std::filesystem::path(value); }},
    {"--settings", "FILE", "read the deployment settings from FILE (default: settings.json beside the program)",
     [](Options& o, std::string_view value) { o.settings = std::filesystem::path(value); }},
}};

// Finds the rule by exact name, so an abbreviation such as "--frame" is unknown. The reference
// points into the constant table and stays valid for the whole run, which lets parseOptions() keep
// its address.
const OptionRule& ruleFor(std::string_view name) {
    auto it = std::find_if(rules.begin(), rules.end(), [&](const OptionRule& r) { return r.name == name; });
    if (it == rules.end()) throw UsageError("unknown option '" + std::string(name) + "'");
    return *it;
}

}  // namespace

// For example, "--headless play 7 --max-frames=5" first stores --headless, then sets the command
// to Play and songId to 7, then stores --max-frames with "5". Both rules have the play bit, so
// they are applied, and the checks at the end pass because a frame limit ends the headless run.
// --help does not stop the parsing: an unknown option beside it still throws.
Options parseOptions(std::span<const std::string_view> arguments) {
    Options options;
    // Options may stand before or after the command; which commands they go with is known only at the end.
    std::vector<std::pair<const OptionRule*, std::string_view>> given;
    bool commandGiven = false;
    bool songGiven = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string_view argument = arguments[i];
        // The first bare word has to be a command. A value that follows its option is consumed
        // further down and never gets here, so in "--data-dir play play 3" the first "play" is the
        // folder and the second is the command.
        if (!commandGiven && !argument.starts_with("-")) {
            auto it = std::find_if(commands.begin(), commands.end(),
                                   [&](const CommandRule& c) { return c.name == argument; });
            if (it == commands.end()) throw UsageError("unknown command '" + std::string(argument) + "'");
            options.command = it->command;
            commandGiven = true;
            continue;
        }
        // Only a bare word after "play" can be the song id, and only one. It must be at least 1,
        // so the 0 that PlaySession reads as the song played last cannot be typed.
        if (options.command == Command::Play && !songGiven && !argument.starts_with("-")) {
            options.songId = wholeNumber<std::int64_t>("play", argument, 1);
            songGiven = true;
            continue;
        }
        // A lone "-" is no option name, although it starts with a dash; it is accepted only as an
        // option's value, as in "--report -".
        if (argument == "-" || !argument.starts_with("-"))
            throw UsageError("unexpected argument '" + std::string(argument) + "'");
        // Both "--frames 5" and "--frames=5".
        std::size_t equals = argument.find('=');
        // Only the first '=' separates, so "--data-dir=a=b" gives the value "a=b". Without one,
        // `equals` is npos and substr returns the whole argument as the name.
        const OptionRule& rule = ruleFor(argument.substr(0, equals));
        std::optional<std::string_view> value;
        if (equals != std::string_view::npos) {
            value = argument.substr(equals + 1);
        } else if (!rule.value.empty()) {
            if (i + 1 == arguments.size())
                throw UsageError(std::string(rule.name) + " needs a value: " + std::string(rule.value));
            // Takes the next argument whatever it starts with, which is what lets
            // "--audio-offset-ms -20" and "--report -" work, and moves `i` on so the loop does not
            // read it again.
            value = arguments[++i];
        }
        // Asks whether a value is present, not whether it has text, so "--headless=" is refused as
        // well. The emptiness check after it therefore concerns only options that take a value.
        if (rule.value.empty() && value) throw UsageError(std::string(rule.name) + " takes no value");
        if (value && value->empty())
            throw UsageError(std::string(rule.name) + " needs a value: " + std::string(rule.value));
        // Holds a pointer into the constant table and a view into the caller's text; both last
        // until the loop below has used them. A switch is stored with an empty value that its rule
        // ignores.
        given.emplace_back(&rule, value.value_or(""));
    }
    // Rules run in the order typed, so "--seed 1 --seed 2" leaves 2. Value texts are first parsed
    // here, so an option that does not fit the command is reported as such before its value is
    // looked at.
    for (const auto& [rule, value] : given) {
        // The scopes share a bit or they do not: --frames has 1 + 8 + 16 = 25, and 25 & 2 is 0, so
        // it is refused with play, while 25 & 8 lets it through with menu.
        if ((rule->scope & scopeOf(options.command)) == 0)
            throw UsageError(std::string(rule->name) + " does not go with " +
                             (options.command == Command::Window ? std::string("the game's window") : "this command"));
        rule->apply(options, value);
    }
    // A request for help is let through without an id, so "play --help" does not end in an error.
    if (options.command == Command::Play && !songGiven && !options.help)
        throw UsageError("play needs the song's id: keyfall play SONG_ID");
    // Play counts its frames with --max-frames and the other commands that allow a screenshot with
    // --frames. The scope check has already kept each of the two away from the wrong command.
    if (options.screenshot && !(options.command == Command::Play ? options.maxFrames : options.frames))
        throw UsageError(std::string("--screenshot needs ") +
                         (options.command == Command::Play ? "--max-frames" : "--frames") +
                         " to say which frame to keep");
    if (options.screenshot && options.headless) throw UsageError("--screenshot needs the window, not --headless");
    if (options.command == Command::Menu && !options.script && !options.help)
        throw UsageError("menu needs the steps to perform: keyfall menu --script FILE");
    // This and the tests around it ask whether the option was given, not for its value:
    // "--audio-latency-ms 0" still needs --headless, and "--autotap-late-ms 0" counts as an
    // automatic tapper.
    if (options.audioLatencyMs && !options.headless)
        throw UsageError("--audio-latency-ms needs --headless: a sound card has its own");
    if (options.command == Command::Calibrate && options.headless && !options.autotapLateMs && !options.help)
        throw UsageError("--headless needs --autotap-late-ms: nobody taps a headless calibration");
    if (options.save && !options.autotapLateMs)
        throw UsageError("--save needs --autotap-late-ms: a player saves with the screen's Save button");
    if (options.fullscreen && options.headless) throw UsageError("--fullscreen needs the window, not --headless");
    // Nobody can touch a headless run: without the automatic player it would only wait out the frame limit.
    if (options.command == Command::Play && options.headless && !options.autoplay && !options.maxFrames &&
        !options.help)
        throw UsageError("--headless needs --autoplay, or --max-frames to end a run that nobody plays");
    return options;
}

// Returns the text and leaves the printing to the caller.
std::string usage() {
    auto line = [](std::string left, std::string_view help) {
        // Pads the left column to 22 characters, but keeps at least two spaces before the help. "
        // --help" has 8 characters and grows to 22; "  --audio-offset-ms N" has 21 and grows to
        // 23, so its help starts one column later.
        left.resize(std::max<std::size_t>(left.size() + 2, 22), ' ');
        return left + std::string(help) + "\n";
    };
    std::string text =
        "Usage: keyfall [command] [options]\n\nWithout a command the game opens its window on the menu.\n\n"
        "Commands:\n";
    for (const CommandRule& command : commands) text += line("  " + std::string(command.name), command.help);
    text += "\nOptions:\n";
    for (const OptionRule& rule : rules) {
        std::string name = "  " + std::string(rule.name);
        if (!rule.value.empty()) name.append(" ").append(rule.value);
        text += line(name, rule.help);
    }
    return text;
}

}  // namespace keyfall::app
