#pragma once

#include <array>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "catalog/built_in_catalog.h"
#include "tools/archives/archive_key.h"

namespace keyfall::tools {

// How a song plays: its tiles and the steps between them, as its timeline gives them.
struct SongStats {
    static constexpr double shortestPlayableStep = 0.2;  // seconds; closer tiles cannot be told apart

    std::string contentName;
    catalog::Price price = catalog::Price::unlocked();
    int tiles = 0;
    double seconds = 0;  // the clip's length
    double medianStep = 0;
    double shortestStep = 0;
    std::array<double, 3> thirds{};  // tiles a second in each third of the clip

    double tilesPerSecond() const { return seconds > 0 ? tiles / seconds : 0; }
    bool hasTooShortStep() const;
    bool endsNoDenserThanItStarts() const;
    // A step under the shortest playable one, or a last third no denser than the first.
    bool breaksRules() const { return hasTooShortStep() || endsNoDenserThanItStarts(); }
};

// The figures of one timeline: its tiles at `eventSamples`, in a clip of `clipSeconds`.
SongStats measureSong(std::string contentName, const catalog::Price& price, const std::vector<int>& eventSamples,
                      int sampleRate, double clipSeconds);

// Every catalog content of the set at `contentFolder` (a built-in song without an archive from the
// asset folder), or only those named in `only`, read the way the game reads them. A content with no
// file in the set is left out; the others must open. With `keptReadings`, that file keeps what was
// read of each archive, and an archive unchanged since is not read again (see KeptSongReadings).
std::vector<SongStats> measureContentSet(const std::filesystem::path& contentFolder,
                                         const std::filesystem::path& assetFolder, const ArchiveKey& key,
                                         const std::vector<std::string>& only = {},
                                         const std::filesystem::path& keptReadings = {});

// One line per song, then the summary.
void printSongStats(const std::vector<SongStats>& songs, std::ostream& out);
// Songs, tiles a second (least, median, most), the shortest step, how many break the rules, and the
// free songs' mean density beside the dearest songs'.
void printStatsSummary(const std::vector<SongStats>& songs, std::ostream& out);

}  // namespace keyfall::tools
