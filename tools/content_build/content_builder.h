#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace keyfall::tools {

struct BuildOptions {
    std::filesystem::path contentFolder;  // the sheets, the manifest and the generator's style
    std::filesystem::path outFolder;      // the content set, laid out as the content server serves it
    std::filesystem::path assetFolder;    // the game's asset folder: built-in songs and one-shot sounds
    std::filesystem::path settingsFile;   // the set's key; made with a fresh key when missing
    std::filesystem::path soundFont;
    int jobs = 1;
    std::vector<std::string> only;  // content names to build; all when empty (then the sounds too)
    bool assetsOnly = false;        // only the asset folder's files; needs no key
};

struct BuildSummary {
    int made = 0;
    int upToDate = 0;
};

// Makes every file of the content set that is missing or out of date, on `jobs` threads, each file
// written whole. Plain archives exist only in a private temporary folder until they are encrypted.
// Progress goes to `log`; a failure is an exception naming the content and the problem.
BuildSummary buildContent(const BuildOptions& options, std::ostream& log);

}  // namespace keyfall::tools
