/*
 * Turns a sheet's JSON text into a timed Sheet and throws SheetError at the first problem.
 * SheetReader walks the parts in list order, starts each where the one before it ended, and hands
 * every text line to parseNoteLine for timing. The location kept in where_ goes into each message
 * from fail(), so it has to be set before a step that can complain. Sheet::onsetOf later turns a
 * part and group back into a time.
 */
#include "songsheet/sheet_parser.h"

#include <algorithm>
#include <climits>
#include <nlohmann/json.hpp>

#include "platform/json_text.h"

namespace keyfall::songsheet {

namespace {

using nlohmann::json;

// Reads the JSON layout; every complaint names the sheet, and the part and line where there is one.
class SheetReader {
public:
    explicit SheetReader(const std::string& name) : name_(name) {}

    Sheet read(std::string_view text) {
        json root;
        try {
            root = parseJsonText(text);
        } catch (const JsonTextError& e) {
            fail(std::string("not JSON: ") + e.what());
        }
        if (!root.is_object()) fail("not a JSON object");
        Sheet sheet{name_, positiveInteger(root, "baseBpm"), {}, std::nullopt};
        const json& musics = field(root, "musics");
        if (!musics.is_array() || musics.empty()) fail("\"musics\" must be a non-empty list of parts");
        double onset = 0;
        for (std::size_t p = 0; p < musics.size(); ++p) {
            partLabel_ = "part " + std::to_string(p + 1);
            where_ = partLabel_ + ": ";
            sheet.parts.push_back(readPart(musics[p], sheet.baseBpm, onset));
            // Parts follow one another: durations of 8 and 6 put the first three onsets at 0, 8
            // and 14.
            onset += sheet.parts.back().duration;
        }
        // Cleared so that a complaint about the audition is not blamed on the last part.
        where_.clear();
        if (root.contains("audition")) sheet.audition = readAudition(root["audition"], sheet.parts.size());
        return sheet;
    }

private:
    [[noreturn]] void fail(const std::string& problem) const {
        throw SheetError("sheet " + name_ + ": " + where_ + problem);
    }

    const json& field(const json& object, const char* key) const {
        auto it = object.find(key);
        if (it == object.end()) fail(std::string("missing \"") + key + "\"");
        return *it;
    }

    int positiveInteger(const json& object, const char* key) const {
        const json& value = field(object, key);
        // The range is tested on the 64-bit value, before the narrowing to int below; 10000
        // passes, 10001 fails.
        if (!value.is_number_integer() || value.get<std::int64_t>() <= 0 || value.get<std::int64_t>() > 10000) {
            fail(std::string("\"") + key + "\" must be a positive integer");
        }
        return value.get<int>();
    }

    double positiveNumber(const json& object, const char* key) const {
        const json& value = field(object, key);
        if (!value.is_number() || value.get<double>() <= 0)
            fail(std::string("\"") + key + "\" must be a positive number");
        return value.get<double>();
    }

    void textList(const json& object, const char* key) const {
        // An absent list is fine. The test must also come first because operator[] on a const
        // object needs an existing key. The texts are checked but not stored.
        if (!object.contains(key)) return;
        const json& value = object[key];
        if (!value.is_array() ||
            !std::all_of(value.begin(), value.end(), [](const json& v) { return v.is_string(); })) {
            fail(std::string("\"") + key + "\" must be a list of texts");
        }
    }

    Part readPart(const json& partJson, int baseBpm, double onset) {
        if (!partJson.is_object()) fail("not a JSON object");
        Part part;
        const json& id = field(partJson, "id");
        if (!id.is_number_integer()) fail("\"id\" must be an integer");
        part.id = id.get<int>();
        part.bpm = partJson.contains("bpm") ? positiveInteger(partJson, "bpm") : baseBpm;
        part.baseBeats = positiveNumber(partJson, "baseBeats");
        part.onset = onset;
        textList(partJson, "instruments");
        textList(partJson, "alternatives");
        const json& scores = field(partJson, "scores");
        if (!scores.is_array() || scores.empty()) fail("\"scores\" must be a non-empty list of note lines");
        for (std::size_t l = 0; l < scores.size(); ++l) {
            where_ = partLabel_ + ", line " + std::to_string(l + 1) + ": ";
            if (!scores[l].is_string()) fail("not a text");
            try {
                // Every line starts at the part's own onset, so the lines of a part sound
                // together.
                part.lines.push_back({parseNoteLine(scores[l].get<std::string>(), part.unitSeconds(), onset)});
            } catch (const SheetError& e) {
                // The caught message names only the item; passing it through fail() adds sheet,
                // part and line.
                fail(e.what());
            }
            const auto& items = part.lines.back().items;
            // Item onsets count from the start of the sheet, so the part's onset is taken off. The
            // longest line wins: lines ending 6 and 8 after the onset give 8. An empty line
            // changes nothing.
            if (!items.empty())
                part.duration = std::max(part.duration, items.back().onset + items.back().duration - onset);
        }
        where_ = partLabel_ + ": ";
        return part;
    }

    SheetPosition readPosition(const json& audition, const char* key, std::size_t partCount) const {
        const json& value = field(audition, key);
        if (!value.is_array() || value.size() != 2 || !value[0].is_number_integer() || !value[1].is_number_integer()) {
            fail(std::string("audition \"") + key + "\" must be a pair of integers");
        }
        const auto part = value[0].get<std::int64_t>();
        const auto group = value[1].get<std::int64_t>();
        // Part indexes count from 0, unlike the labels in messages. A group is held only to the
        // int range, since onsetOf copes with one past the end.
        if (part < 0 || static_cast<std::size_t>(part) >= partCount || group < 0 || group > INT_MAX) {
            fail(std::string("audition \"") + key + "\" lies outside the sheet");
        }
        return {static_cast<int>(part), static_cast<int>(group)};
    }

    Audition readAudition(const json& audition, std::size_t partCount) const {
        if (!audition.is_object()) fail("\"audition\" must be an object");
        return {readPosition(audition, "start", partCount), readPosition(audition, "end", partCount)};
    }

    std::string name_;
    std::string partLabel_;  // "part 2"
    std::string where_;      // what the next complaint names after the sheet
};

}  // namespace

// Only the first line is searched. An index outside the parts makes at() throw, and front() needs
// a line, which readPart ensures by refusing empty scores.
double Sheet::onsetOf(const SheetPosition& position) const {
    const Part& part = parts.at(static_cast<std::size_t>(position.part));
    for (const TimedItem& item : part.lines.front().items) {
        // Takes the first item at or past the group: with groups 0, 0 and 2, asking for 1 gives
        // the onset of group 2.
        if (item.group >= position.group) return item.onset;
    }
    return part.onset + part.duration;
}

Sheet parseSheet(std::string_view text, const std::string& sheetName) { return SheetReader(sheetName).read(text); }

}  // namespace keyfall::songsheet
