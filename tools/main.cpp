/*
 * The command line entry point: it parses the arguments, runs one command and turns the outcome
 * into an exit code. Building takes its own path and reads its key from a settings file, while the
 * other commands share a key chosen from the command line. Errors go to stderr, results to stdout.
 */
#include <iostream>
#include <thread>

#include "platform/assets/asset_folder.h"
#include "tools/archives/archive_commands.h"
#include "tools/audio/piano_renderer.h"
#include "tools/command_line.h"
#include "tools/content_build/build_stamps.h"
#include "tools/content_build/content_builder.h"
#include "tools/content_build/content_stats.h"

namespace {

using namespace keyfall::tools;

std::filesystem::path besideProgram(const char* name) {
    // Resolved through the running executable's link, so the result doesn't depend on the working
    // directory.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

// Explicit settings win over a pass phrase; with neither, the settings beside the program serve. A
// pass phrase needs its salt set too, since saltHex is dereferenced unchecked.
ArchiveKey keyOf(const CommandLine& line) {
    if (line.settings) return ArchiveKey::fromSettings(*line.settings);
    if (!line.passPhrase) return ArchiveKey::fromSettings(besideProgram("settings.json"));
    return ArchiveKey::fromText(*line.passPhrase, *line.saltHex);
}

int build(const CommandLine& line) {
    BuildOptions options;
    options.contentFolder = line.content.value_or(KEYFALL_CONTENT_SOURCE_DIR);
    options.outFolder = line.out ? std::filesystem::path(*line.out) : besideProgram("content");
    options.assetFolder = line.assets ? std::filesystem::path(*line.assets) : keyfall::assets::defaultAssetFolder();
    options.settingsFile = line.settings ? std::filesystem::path(*line.settings) : besideProgram("settings.json");
    options.soundFont = PianoRenderer::defaultSoundFont;
    // hardware_concurrency may answer 0 when the count is unknown; the max makes that one job.
    options.jobs = line.jobs.value_or(static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));
    options.only = line.only;
    options.assetsOnly = line.assetsOnly;
    const BuildSummary summary = buildContent(options, std::cout);
    std::cout << "files made: " << summary.made << ", up to date: " << summary.upToDate << "\n";
    if (!options.assetsOnly) {
        // Runs after buildContent because it measures the output folder, with the same settings
        // file and song selection as the build.
        printStatsSummary(
            measureContentSet(options.outFolder, options.assetFolder, ArchiveKey::fromSettings(options.settingsFile),
                              options.only, stampsFolder(options.outFolder) / "song_readings.json"),
            std::cout);
    }
    return 0;
}

// The arguments are indexed unchecked: encrypt and decrypt need two, inspect and stats one.
int run(const CommandLine& line) {
    if (line.command == "build") return build(line);
    const ArchiveKey key = keyOf(line);
    if (line.command == "encrypt") encryptArchive(key, line.arguments[0], line.arguments[1]);
    if (line.command == "decrypt") decryptArchive(key, line.arguments[0], line.arguments[1]);
    if (line.command == "inspect") inspectArchive(key, line.arguments[0], std::cout);
    if (line.command == "stats") {
        const std::filesystem::path assets =
            line.assets ? std::filesystem::path(*line.assets) : keyfall::assets::defaultAssetFolder();
        printSongStats(measureContentSet(line.arguments[0], assets, key), std::cout);
    }
    return 0;
}

}  // namespace

// Exits with 2 and the usage text for a usage error, 1 when a command throws, and 0 for help or a
// finished command.
int main(int argc, char** argv) {
    CommandLine line;
    try {
        line = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const UsageError& e) {
        std::cerr << "keyfall-content: " << e.what() << "\n\n" << usageText();
        return 2;
    }
    if (line.help) {
        std::cout << usageText();
        return 0;
    }
    try {
        return run(line);
    } catch (const std::exception& e) {
        std::cerr << "keyfall-content: " << e.what() << "\n";
        return 1;
    }
}
