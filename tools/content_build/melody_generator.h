#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/built_in_catalog.h"

namespace keyfall::tools {

// The musical vocabulary placeholder songs are made from (content/generator.json).
struct GeneratorStyle {
    struct Key {
        int tonic = 60;  // MIDI pitch
        std::string mode;
    };
    // A bass note: which tone of the bar's chord (0 root, 1 third, 2 fifth, 3 octave) and for how many eighths.
    struct BassNote {
        int chordTone = 0;
        double eighths = 0;
    };
    using Cell = std::vector<double>;  // lengths in eighths of the notes of one 4/4 bar
    // The tiles a second a song is made for, by its price: the free songs gentlest, then rising with
    // the points and then the diamonds it costs, in straight lines between the amounts given.
    struct DensityCurve {
        double free = 0;
        std::vector<std::pair<int, double>> points;    // (amount, tiles a second), by amount
        std::vector<std::pair<int, double>> diamonds;  // (amount, tiles a second), by amount

        double tilesPerSecond(const catalog::Price& price) const;
        // How far along the curve a density lies: 0 for the free songs, 1 for the dearest.
        double difficulty(double tilesPerSecond) const;
    };

    DensityCurve density;
    int slowestBpm = 0;
    int fastestBpm = 0;
    double shortestSeconds = 0;
    double longestSeconds = 0;
    std::vector<Key> keys;
    std::map<std::string, std::vector<int>> modes;                      // semitones of the seven degrees
    std::map<std::string, std::vector<std::vector<int>>> progressions;  // chord degrees (1-7), a bar each
    std::vector<std::vector<Cell>> rhythms;                             // cells by level, calmest first
    std::vector<std::vector<Cell>> cadences;                            // the last bar of a phrase, by level
    std::vector<std::vector<BassNote>> bass;                            // bar patterns by level
};

// Reads the style file; a malformed one is an error naming `file`.
GeneratorStyle readGeneratorStyle(std::string_view json, const std::string& file);

// A sheet made from nothing but a content's name and the density it is made for: the same name
// and density always give the same sheet. A key, four-bar phrases over a chord progression whose
// rhythm grows busier from phrase to phrase (the denser the song, the busier it starts), a bass line
// on the beat, and the tempo that gives the song its density, within the style's tempo range.
std::string generateSheet(const std::string& contentName, const GeneratorStyle& style, double tilesPerSecond);

}  // namespace keyfall::tools
