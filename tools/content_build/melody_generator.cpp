#include "tools/content_build/melody_generator.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <random>
#include <stdexcept>

#include "platform/crypto/sha1.h"
#include "platform/json_text.h"
#include "songsheet/sheet_note_names.h"

namespace keyfall::tools {

namespace {

using nlohmann::json;

constexpr int barsPerPhrase = 4;
constexpr double eighthsPerBar = 8;
constexpr double endingEighths = 4;
constexpr int lowestPitch = 36;  // the first name of the key table
// The melody keeps within this distance of the tonic, the bass below it.
constexpr int melodyBelowTonic = 5;
constexpr int melodyAboveTonic = 17;
constexpr int bassFloor = 38;

// A sequence of draws that depends only on the name: the seed is the start of the name's SHA-1, and
// draws take the engine's output directly, whose values the standard fixes.
class NameRandom {
public:
    explicit NameRandom(const std::string& name) {
        const std::string text = "keyfall generated song: " + name;
        const auto digest = crypto::sha1(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
        std::uint64_t seed = 0;
        for (std::size_t i = 0; i < 8; ++i) seed = seed << 8 | digest[i];
        engine_.seed(seed);
    }

    // A whole number in [0, count).
    int below(int count) { return static_cast<int>(engine_() % static_cast<std::uint64_t>(count)); }
    int between(int lowest, int highest) { return lowest + below(highest - lowest + 1); }
    template <typename T>
    const T& pick(const std::vector<T>& choices) {
        return choices.at(static_cast<std::size_t>(below(static_cast<int>(choices.size()))));
    }

private:
    std::mt19937_64 engine_;
};

std::string noteName(int pitch) { return songsheet::noteNames()[static_cast<std::size_t>(pitch - lowestPitch)]; }

// The duration letters of a length in eighths, with "L" as one eighth.
std::string letters(double eighths) {
    static const std::vector<std::pair<double, const char*>> table = {
        {8, "I"}, {7, "JKL"}, {6, "JK"}, {5, "JL"}, {4, "J"}, {3, "KL"}, {2, "K"}, {1.5, "LM"}, {1, "L"}, {0.5, "M"}};
    for (const auto& [length, text] : table) {
        if (std::fabs(length - eighths) < 1e-9) return text;
    }
    throw std::runtime_error("generator: no duration letters for " + std::to_string(eighths) + " eighths");
}

std::string item(int pitch, double eighths) { return noteName(pitch) + "[" + letters(eighths) + "]"; }

// The entry of a list by level; the last one serves every level above it.
template <typename T>
const T& atLevel(const std::vector<T>& byLevel, int level) {
    return byLevel.at(std::min(static_cast<std::size_t>(level), byLevel.size() - 1));
}

// A straight line through (amount, value) points, level beyond the first and the last.
double alongLine(const std::vector<std::pair<int, double>>& line, int amount) {
    if (amount <= line.front().first) return line.front().second;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const auto [from, low] = line[i - 1];
        const auto [to, high] = line[i];
        if (amount <= to) return low + (high - low) * (amount - from) / (to - from);
    }
    return line.back().second;
}

// The song being written: the key's scale within the melody's range, and the two note lines.
class SongWriter {
public:
    SongWriter(const GeneratorStyle& style, const GeneratorStyle::Key& key, NameRandom& random)
        : style_(style), degrees_(style.modes.at(key.mode)), tonic_(key.tonic), random_(random) {
        for (int pitch = tonic_ - melodyBelowTonic; pitch <= tonic_ + melodyAboveTonic; ++pitch) {
            if (degreeOf(pitch) >= 0) scale_.push_back(pitch);
        }
        position_ = static_cast<int>(std::find(scale_.begin(), scale_.end(), tonic_) - scale_.begin());
    }

    // One four-bar phrase: a two-bar motif, the motif again over the third chord, and a cadence.
    std::string phrase(const std::vector<int>& progression, int level, bool last, std::string& bassLine) {
        const auto& cells = style_.rhythms.at(static_cast<std::size_t>(level));
        const GeneratorStyle::Cell first = random_.pick(cells);
        const GeneratorStyle::Cell second = random_.pick(cells);
        const GeneratorStyle::Cell cadence = random_.pick(atLevel(style_.cadences, level));
        // In the busiest rhythms, notes of one eighth run stepwise: the runs the song ends with.
        const bool runs = level + 2 >= static_cast<int>(style_.rhythms.size());
        const std::vector<GeneratorStyle::Cell> bars = {first, second, first, cadence};
        std::vector<int> motifSteps;
        std::string melody;
        for (int bar = 0; bar < barsPerPhrase; ++bar) {
            const int chord = progression.at(static_cast<std::size_t>(bar));
            const GeneratorStyle::Cell& cell = bars[static_cast<std::size_t>(bar)];
            int direction = random_.below(2) == 0 ? -1 : 1;
            for (std::size_t n = 0; n < cell.size(); ++n) {
                const int before = position_;
                if (n == 0) {
                    position_ = nearestChordTone(position_, chord);
                } else if (bar == 2 && n < motifSteps.size()) {
                    position_ = within(position_ + motifSteps[n]);
                } else if (runs && cell[n] <= 1 && cell[n - 1] <= 1) {
                    // Short notes run stepwise, turning at the edge of the range.
                    if (position_ + direction < 0 || position_ + direction >= static_cast<int>(scale_.size())) {
                        direction = -direction;
                    }
                    position_ += direction;
                } else {
                    position_ = step(position_);
                }
                if (bar == barsPerPhrase - 1 && n + 1 == cell.size()) {
                    position_ = last ? nearestTonic(position_) : nearestChordTone(position_, chord);
                }
                if (bar == 0) motifSteps.push_back(position_ - before);
                if (n != 0) melody += ',';
                melody += item(scale_[static_cast<std::size_t>(position_)], cell[n]);
                ++tiles_;
                eighths_ += cell[n];
            }
            melody += ";";
            bassLine += bassBar(chord, level) + ";";
        }
        return melody;
    }

    // Half a bar of the tonic in both hands, which the clip lets ring out: a whole bar would thin
    // out the end the song climbs to.
    std::string ending(std::string& bassLine) {
        position_ = nearestTonic(position_);
        bassLine += item(bassPitch(1, 0), endingEighths);
        ++tiles_;
        eighths_ += endingEighths;
        return item(scale_[static_cast<std::size_t>(position_)], endingEighths);
    }

    // The tiles written so far, and the eighths they last.
    int tiles() const { return tiles_; }
    double eighths() const { return eighths_; }

private:
    // The degree (0-6) of a pitch in the key, or -1 outside the scale.
    int degreeOf(int pitch) const {
        const int semitones = ((pitch - tonic_) % 12 + 12) % 12;
        const auto it = std::find(degrees_.begin(), degrees_.end(), semitones);
        return it == degrees_.end() ? -1 : static_cast<int>(it - degrees_.begin());
    }

    // Whether a pitch belongs to the triad on `chord` (1-7).
    bool inChord(int pitch, int chord) const {
        const int degree = degreeOf(pitch);
        const int root = chord - 1;
        return degree == root || degree == (root + 2) % 7 || degree == (root + 4) % 7;
    }

    int within(int position) const { return std::clamp(position, 0, static_cast<int>(scale_.size()) - 1); }

    int nearestWhere(int position, auto&& fits) const {
        for (int distance = 0; distance < static_cast<int>(scale_.size()); ++distance) {
            for (int candidate : {position - distance, position + distance}) {
                if (candidate == within(candidate) && fits(scale_[static_cast<std::size_t>(candidate)]))
                    return candidate;
            }
        }
        return position;
    }

    int nearestChordTone(int position, int chord) const {
        return nearestWhere(position, [&](int pitch) { return inChord(pitch, chord); });
    }

    int nearestTonic(int position) const {
        return nearestWhere(position, [&](int pitch) { return degreeOf(pitch) == 0; });
    }

    // Mostly steps, some skips, now and then the same note again; away from the edges of the range.
    int step(int position) {
        static const std::vector<int> moves = {-2, -1, -1, -1, 1, 1, 1, 2, 0, 3, -3};
        int next = position + random_.pick(moves);
        if (next != within(next)) next = 2 * within(next) - next;
        return within(next);
    }

    // The pitch of a tone of a chord (0 root, 1 third, 2 fifth, 3 octave) in the bass register.
    int bassPitch(int chord, int tone) const {
        const int root = chord - 1;
        const int degree = root + (tone == 3 ? 7 : 2 * tone);
        int pitch = tonic_ - 24 + degrees_[static_cast<std::size_t>(degree % 7)] + 12 * (degree / 7);
        while (pitch - (tone == 3 ? 12 : 0) < bassFloor) pitch += 12;
        return pitch;
    }

    std::string bassBar(int chord, int level) const {
        const auto& pattern = atLevel(style_.bass, level);
        std::string bar;
        for (const GeneratorStyle::BassNote& note : pattern) {
            if (!bar.empty()) bar += ',';
            bar += item(bassPitch(chord, note.chordTone), note.eighths);
        }
        return bar;
    }

    const GeneratorStyle& style_;
    const std::vector<int>& degrees_;
    int tonic_;
    NameRandom& random_;
    std::vector<int> scale_;
    int position_ = 0;
    int tiles_ = 0;
    double eighths_ = 0;
};

template <typename T>
T styleValue(const json& root, const char* key, const std::string& file) {
    try {
        return root.at(key).get<T>();
    } catch (const json::exception& e) {
        throw std::runtime_error("generator style " + file + ": \"" + key + "\": " + e.what());
    }
}

}  // namespace

double GeneratorStyle::DensityCurve::tilesPerSecond(const catalog::Price& price) const {
    if (price.isUnlock) return free;
    const bool inDiamonds = price.typeUnlock == catalog::SongInfo::TYPE_DIAMOND;
    return alongLine(inDiamonds ? diamonds : points, price.scoreUnlock);
}

double GeneratorStyle::DensityCurve::difficulty(double tilesPerSecond) const {
    const double dearest = diamonds.back().second;
    return dearest > free ? std::clamp((tilesPerSecond - free) / (dearest - free), 0.0, 1.0) : 0.0;
}

GeneratorStyle readGeneratorStyle(std::string_view text, const std::string& file) {
    json root;
    try {
        root = parseJsonText(text);
    } catch (const JsonTextError& e) {
        throw std::runtime_error("generator style " + file + ": not JSON: " + e.what());
    }
    GeneratorStyle style;
    const auto tempo = styleValue<std::map<std::string, int>>(root, "tempo", file);
    const auto seconds = styleValue<std::map<std::string, double>>(root, "seconds", file);
    const auto density = styleValue<json>(root, "density", file);
    try {
        style.density.free = density.at("free").get<double>();
        style.density.points = density.at("points").get<decltype(style.density.points)>();
        style.density.diamonds = density.at("diamonds").get<decltype(style.density.diamonds)>();
    } catch (const json::exception& e) {
        throw std::runtime_error("generator style " + file + ": \"density\": " + e.what());
    }
    for (const auto* line : {&style.density.points, &style.density.diamonds}) {
        if (line->empty() || !std::is_sorted(line->begin(), line->end()) ||
            std::adjacent_find(line->begin(), line->end(),
                               [](const auto& a, const auto& b) { return a.first == b.first; }) != line->end()) {
            throw std::runtime_error("generator style " + file + ": \"density\": amounts must rise");
        }
    }
    style.slowestBpm = tempo.at("slowest");
    style.fastestBpm = tempo.at("fastest");
    style.shortestSeconds = seconds.at("shortest");
    style.longestSeconds = seconds.at("longest");
    for (const auto& key : styleValue<std::vector<std::map<std::string, std::string>>>(root, "keys", file)) {
        const auto tonic = songsheet::pitchOfName(key.at("tonic"));
        if (!tonic) throw std::runtime_error("generator style " + file + ": unknown tonic " + key.at("tonic"));
        style.keys.push_back({*tonic, key.at("mode")});
    }
    style.modes = styleValue<decltype(style.modes)>(root, "modes", file);
    style.progressions = styleValue<decltype(style.progressions)>(root, "progressions", file);
    style.rhythms = styleValue<decltype(style.rhythms)>(root, "rhythms", file);
    style.cadences = styleValue<decltype(style.cadences)>(root, "cadences", file);
    for (const auto& pattern : styleValue<std::vector<std::vector<std::pair<int, double>>>>(root, "bass", file)) {
        std::vector<GeneratorStyle::BassNote> notes;
        for (const auto& [tone, eighths] : pattern) notes.push_back({tone, eighths});
        style.bass.push_back(std::move(notes));
    }
    for (const GeneratorStyle::Key& key : style.keys) {
        if (!style.modes.contains(key.mode) || !style.progressions.contains(key.mode)) {
            throw std::runtime_error("generator style " + file + ": mode " + key.mode +
                                     " has no scale or progressions");
        }
    }
    if (style.keys.empty() || style.rhythms.size() < 2 || style.cadences.empty() || style.bass.empty() ||
        style.slowestBpm <= 0 || style.fastestBpm < style.slowestBpm || style.longestSeconds < style.shortestSeconds) {
        throw std::runtime_error("generator style " + file + ": an empty list or an empty range");
    }
    return style;
}

std::string generateSheet(const std::string& contentName, const GeneratorStyle& style, double tilesPerSecond) {
    NameRandom random(contentName);
    const GeneratorStyle::Key& key = random.pick(style.keys);
    const double difficulty = style.density.difficulty(tilesPerSecond);
    // The length drawn is reckoned at the tempo a song of this density will about have.
    const double likelyBpm = style.slowestBpm + difficulty * (style.fastestBpm - style.slowestBpm);
    const double barSeconds = eighthsPerBar / 2 * 60.0 / likelyBpm;
    const double seconds =
        style.shortestSeconds + random.below(static_cast<int>(style.longestSeconds - style.shortestSeconds) + 1);
    // Whole phrases and the closing half bar, as near the length drawn as they come.
    const int phrases = std::max(2, static_cast<int>(std::lround((seconds / barSeconds - 0.5) / barsPerPhrase)));

    const auto& progressions = style.progressions.at(key.mode);
    const std::vector<int>& verse = random.pick(progressions);
    const std::vector<int>& chorus = random.pick(progressions);
    // Every song ends in the busiest rhythms; the denser it is, the busier it starts.
    const int top = static_cast<int>(style.rhythms.size()) - 1;
    const int start = static_cast<int>(std::lround(difficulty * (top - 1)));
    SongWriter writer(style, key, random);
    json musics = json::array();
    for (int p = 0; p < phrases; ++p) {
        const bool last = p + 1 == phrases;
        const int level = std::min(top, start + (top - start + 1) * p / phrases);
        std::string bass;
        std::string melody = writer.phrase(p % 2 == 0 ? verse : chorus, level, last, bass);
        if (last) melody += writer.ending(bass);
        musics.push_back({{"id", p + 1}, {"baseBeats", 0.5}, {"scores", json::array({melody, bass})}});
    }
    // The tempo at which the tiles written come at the density asked: an eighth lasts 30 / bpm seconds.
    const int bpm = std::clamp(static_cast<int>(std::lround(30 * tilesPerSecond * writer.eighths() / writer.tiles())),
                               style.slowestBpm, style.fastestBpm);
    const int chorusPart = phrases / 3;
    json sheet = {{"baseBpm", bpm},
                  {"audition", {{"start", {chorusPart, 0}}, {"end", {std::min(phrases - 1, chorusPart + 2), 0}}}},
                  {"musics", musics}};
    return sheet.dump(1) + "\n";
}

}  // namespace keyfall::tools
