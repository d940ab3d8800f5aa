#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace keyfall::engine {
class Log;
}

namespace keyfall::catalog {

// What the content builder measured of a song, for a player choosing one.
struct SongFigure {
    double seconds = 0;         // the clip's length
    double tilesPerSecond = 0;  // the song's tiles over its length
};

// The songs' figures, kept beside the catalog rather than in its records (whose stored shape other
// versions read): a table the content builder writes into the asset folder, keyed by asset name. A
// song the table does not name has no figures, and shows none.
class SongFigures {
public:
    static constexpr const char* FILE_NAME = "song_figures.json";
    // Difficulty, one to five notes, by tiles a second: below 2.8, 3.2, 3.5 and 3.8, and from 3.8 up,
    // which parts the built catalog (1.1 to 4.1 tiles a second) into bands of some size each.
    static constexpr double NOTE_BANDS[] = {2.8, 3.2, 3.5, 3.8};
    static constexpr int MOST_NOTES = 5;

    // Reads a table; a missing or damaged file, or a damaged entry, gives no figures for what it would
    // have held and a line in the log saying so, never an error.
    static SongFigures read(const std::filesystem::path& file, engine::Log& log);
    // The table the rows show, class-wide; empty until one is set.
    static void use(SongFigures figures) { current_ = std::move(figures); }
    static const SongFigures& current() { return current_; }

    std::optional<SongFigure> of(const std::string& assetName) const;
    std::size_t size() const { return songs_.size(); }

    // "m:ss", seconds rounded to the nearest; nothing for a length that is not one.
    static std::string lengthText(double seconds);
    // One to five notes; nothing for a density that is not one.
    static std::optional<int> difficultyNotes(double tilesPerSecond);

private:
    std::map<std::string, SongFigure, std::less<>> songs_;
    static SongFigures current_;
};

}  // namespace keyfall::catalog
