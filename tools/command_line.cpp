/*
 * Turns the program's arguments into a CommandLine, or throws a UsageError saying what is wrong.
 * One pass sorts the arguments into options, the command and its files; the checks after it look
 * at combinations, such as which key options a command accepts. Options that were not given stay
 * unset, so the caller can fill in its own defaults.
 */
#include "tools/command_line.h"

#include <charconv>

namespace keyfall::tools {

namespace {

// How many files each command takes.
std::size_t fileCount(const std::string& command) {
    if (command == "encrypt" || command == "decrypt") return 2;
    if (command == "inspect" || command == "stats") return 1;
    if (command == "build") return 0;
    throw UsageError("unknown command " + command);
}

int jobCount(const std::string& text) {
    int jobs = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), jobs);
    // The number must fill the whole text: "4x" parses as 4 but stops before the x and is refused.
    // Empty text, "+4" and numbers too large for an int fail as well.
    if (error != std::errc() || end != text.data() + text.size() || jobs < 1) {
        throw UsageError("--jobs takes a whole number of at least 1, not " + text);
    }
    return jobs;
}

}  // namespace

// Options and files may come in any order, and a single-value option given twice keeps its last
// value.
CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Moves `i` on, so the loop does not see the value again as an argument. The next argument
        // is taken as it stands, even when it starts with a dash.
        auto value = [&]() -> std::string {
            if (i + 1 >= arguments.size()) throw UsageError(argument + " needs a value");
            return arguments[++i];
        };
        if (argument == "--help" || argument == "-h") {
            line.help = true;
        } else if (argument == "--pass") {
            line.passPhrase = value();
        } else if (argument == "--salt-hex") {
            line.saltHex = value();
        } else if (argument == "--settings") {
            line.settings = value();
        } else if (argument == "--out") {
            line.out = value();
        } else if (argument == "--assets") {
            line.assets = value();
        } else if (argument == "--content") {
            line.content = value();
        } else if (argument == "--jobs") {
            line.jobs = jobCount(value());
        } else if (argument == "--assets-only") {
            line.assetsOnly = true;
        } else if (argument == "--only") {
            while (i + 1 < arguments.size() && !arguments[i + 1].starts_with("--")) line.only.push_back(arguments[++i]);
            // The names run up to the next argument starting with two dashes, so the command has
            // to stand before --only or it is taken for a name.
            if (line.only.empty()) throw UsageError("--only needs at least one content name");
        } else if (argument.starts_with("-")) {
            // File names starting with a dash end up here too; "./-name" gets through.
            throw UsageError("unknown option " + argument);
        } else if (line.command.empty()) {
            // The first argument that is no option is the command, and later ones are its files.
            line.command = argument;
        } else {
            line.arguments.push_back(argument);
        }
    }
    // Help skips the checks below, so it works without a command. A bad option still fails,
    // because the loop has already thrown.
    if (line.help) return line;
    if (line.command.empty()) throw UsageError("no command");
    // fileCount throws for an unknown command, so that error comes before any complaint about the
    // number of files.
    if (line.arguments.size() != fileCount(line.command)) {
        throw UsageError(line.command + " takes " + std::to_string(fileCount(line.command)) + " file names");
    }
    const bool keyOnCommandLine = line.passPhrase || line.saltHex;
    // One half of a key is useless without the other.
    if (keyOnCommandLine && !(line.passPhrase && line.saltHex)) throw UsageError("--pass and --salt-hex go together");
    if (line.command != "build") {
        // stats, like build, can find the set's key in the settings beside the program.
        const bool keyMissing = !keyOnCommandLine && !line.settings;
        // Two sources of a key are refused for each of these commands, no source for all but
        // stats.
        if ((keyOnCommandLine && line.settings) || (keyMissing && line.command != "stats"))
            throw UsageError("give either --pass and --salt-hex or --settings");
        // --assets is the one build option that stats shares; with other commands these options
        // would be silently ignored, so they are errors.
        if (line.out || (line.assets && line.command != "stats") || line.content || line.jobs || !line.only.empty() ||
            line.assetsOnly) {
            throw UsageError("the build options belong to build");
        }
    } else if (keyOnCommandLine) {
        // A build without --settings passes this check, as the caller has a default for it.
        throw UsageError("build takes its key from --settings");
    }
    return line;
}

// Nothing ties this text to the parser: a new option or command has to be written in both. The
// text must not contain a closing parenthesis followed by a double quote, which would end the raw
// string.
std::string usageText() {
    return R"(keyfall-content: makes Keyfall's content set and its encrypted song archives.

usage:
  keyfall-content encrypt IN OUT KEY    encrypt a file as a song archive
  keyfall-content decrypt IN OUT KEY    decrypt a song archive; OUT is written only if it opens as one
  keyfall-content inspect ARCHIVE KEY   list an archive's files, timelines, tracks and clip length
  keyfall-content stats [KEY] DIR       per song of the content set DIR: its tiles, length, tiles a second,
                                        median and shortest step and the density of each third; then a summary
                                        (--assets DIR: where the built-in songs without an archive lie)
  keyfall-content build [OPTIONS]       make what is missing or out of date in the content set, then print
                                        the summary of stats
  keyfall-content --help                show this text

KEY is one of:
  --pass P --salt-hex H   the pass phrase (8 characters, a-z 0-9) and salt (13 bytes in 26 hex digits)
  --settings FILE         the archivePassPhrase and archiveSaltHex of a settings file
                          (stats without a KEY reads "settings.json" beside this program)

build options:
  --out DIR        the content set, laid out as the content server serves it
                   (default: "content" beside this program)
  --assets DIR     the game's asset folder, for the built-in songs and the one-shot sounds
                   (default: $KEYFALL_ASSET_DIR, else "assets" beside this program)
  --settings FILE  the set's key; a missing file is made with a fresh key and a content base URL
                   pointing at --out (default: "settings.json" beside this program)
  --content DIR    the song sheets, manifest.json and generator.json (default: the source's content folder)
  --jobs N         how many songs to make at once (default: the number of processors)
  --only NAME...   make only these contents (catalog content names, such as JingleBell)
  --assets-only    make only the asset folder's files; needs no key
)";
}

}  // namespace keyfall::tools
