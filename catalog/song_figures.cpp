/*
 * Loads a JSON table of song lengths and tile densities and turns single figures into the text and
 * note count a row shows. read fills a table of its own and returns what it could use, while use
 * makes a table the class-wide one that current gives out. The same range test filters entries on
 * loading and guards the two display methods, so those also accept numbers that did not come from
 * the table.
 */
#include "catalog/song_figures.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/engine/log.h"
#include "platform/storage/files.h"

namespace keyfall::catalog {

namespace {

// Larger than the table of a catalog many times this one's size.
constexpr std::size_t mostTableBytes = 4 * 1024 * 1024;
// Longer than any song: a longer figure is damage.
constexpr double mostSeconds = 60 * 60;
constexpr double mostTilesPerSecond = 100;

// Zero is out and the upper limit is in: for a length, 3600 passes while 0, 3601 and NaN fail.
bool usable(double value, double most) { return std::isfinite(value) && value > 0 && value <= most; }

}  // namespace

SongFigures SongFigures::current_;

SongFigures SongFigures::read(const std::filesystem::path& file, engine::Log& log) {
    SongFigures figures;
    if (!storage::exists(file)) {
        log.info("No song figures at " + file.string() + ": the rows show no length or difficulty");
        return figures;
    }
    nlohmann::json table;
    try {
        table = nlohmann::json::parse(toString(storage::readWholeFile(file, mostTableBytes)));
    } catch (const std::exception& e) {
        log.error("The song figures " + file.string() + " cannot be read (" + e.what() +
                  "): the rows show no length or difficulty");
        return figures;
    }
    const auto songs = table.is_object() ? table.find("songs") : table.end();
    // The end test must come before songs is dereferenced. An empty "songs" object passes and
    // gives an empty table without a log line.
    if (!table.is_object() || songs == table.end() || !songs->is_object()) {
        log.error("The song figures " + file.string() +
                  " hold no table of songs: the rows show no length or difficulty");
        return figures;
    }
    int damaged = 0;
    for (const auto& item : songs->items()) {
        const auto& entry = item.value();
        // A missing key, a value that is not a number and an entry that is not an object all
        // become -1, which usable refuses, so one test below covers them.
        const auto number = [&](const char* key) {
            const auto found = entry.is_object() ? entry.find(key) : entry.end();
            return found != entry.end() && found->is_number() ? found->get<double>() : -1.0;
        };
        const SongFigure figure{number("seconds"), number("tilesPerSecond")};
        if (!usable(figure.seconds, mostSeconds) || !usable(figure.tilesPerSecond, mostTilesPerSecond)) {
            ++damaged;
            continue;
        }
        figures.songs_.emplace(item.key(), figure);
    }
    if (damaged > 0) {
        log.error("The song figures " + file.string() + " have " + std::to_string(damaged) +
                  " damaged entries; those songs show no length or difficulty");
    }
    return figures;
}

std::optional<SongFigure> SongFigures::of(const std::string& assetName) const {
    const auto found = songs_.find(assetName);
    if (found == songs_.end()) return std::nullopt;
    return found->second;
}

std::string SongFigures::lengthText(double seconds) {
    if (!usable(seconds, mostSeconds)) return "";
    // Rounding comes before the split into minutes, so 59.6 becomes 60 and reads "1:00" rather
    // than "0:60"; 125.4 reads "2:05".
    const long whole = std::lround(seconds);
    const long rest = whole % 60;
    return std::to_string(whole / 60) + (rest < 10 ? ":0" : ":") + std::to_string(rest);
}

std::optional<int> SongFigures::difficultyNotes(double tilesPerSecond) {
    if (!usable(tilesPerSecond, mostTilesPerSecond)) return std::nullopt;
    // Counts the bands reached, lower bounds included: 3.3 passes 2.8 and 3.2 and gives 3 notes,
    // 3.8 gives 5. The highest result is the number of bands plus one, so NOTE_BANDS and
    // MOST_NOTES must change together.
    int notes = 1;
    for (double band : NOTE_BANDS) {
        if (tilesPerSecond >= band) ++notes;
    }
    return notes;
}

}  // namespace keyfall::catalog
