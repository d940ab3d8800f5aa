/*
 * Converts steps of key numbers into the JSON text of a one-part song sheet. Each step is cut into
 * lists, each number is looked up in the key table, and the names are written in the sheet's note
 * notation. A line of rests grows beside the notes with the same separators, so both lines keep
 * equal length and grouping.
 */
#include "songsheet/note_infos.h"

#include <array>
#include <charconv>
#include <optional>

#include "platform/engine/log.h"
#include "platform/text.h"

namespace keyfall::songsheet {

namespace {

// The position decides the key: index 0 is key 1, so inserting or removing a name shifts every
// later key. Names are not unique, "c1" being both key 14 and key 25, so a name cannot be turned
// back into its number.
constexpr std::array<std::string_view, 61> keyNames = {
    "C-1", "#c",  "D-1", "#d",  "E-1", "F-1", "#F-1", "G-1", "#G-1", "A-1", "#a",  "B-1", "c",   "c1", "d",   "#d",
    "e",   "f",   "#f",  "g",   "#g",  "a",   "#A-1", "b",   "c1",   "#c1", "d1",  "#d1", "e1",  "f1", "#f1", "g1",
    "#g1", "a1",  "#a1", "b1",  "c2",  "#c2", "d2",   "#d2", "e2",   "f2",  "#f2", "g2",  "#g2", "a2", "#a2", "b2",
    "c3",  "#c3", "d3",  "#d3", "e3",  "f3",  "#f3",  "g3",  "#g3",  "a3",  "#a3", "b3",  "c4",
};

std::optional<std::int32_t> keyNumber(std::string_view text) {
    std::int32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops at the first character that is no digit, so the end check is what rejects
    // "12a". Empty text, a leading space and a number too large for 32 bits fail too.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

// The name of one key number, or why there is none.
struct Lookup {
    // Points into the map that was searched, so it is valid only while that map keeps the entry.
    const std::string* name = nullptr;
    std::string failure;
};

Lookup lookUp(std::string_view text, const KeyNumberTable& map) {
    const std::optional<std::int32_t> number = keyNumber(text);
    if (!number) return {nullptr, std::string("\"").append(text).append("\" is not a key number")};
    const auto found = map.find(*number);
    if (found == map.end()) return {nullptr, "key number " + std::to_string(*number) + " is not in the table"};
    return {&found->second, {}};
}

}  // namespace

KeyNumberTable keyNumberTable() {
    KeyNumberTable table;
    for (std::size_t i = 0; i < keyNames.size(); ++i) table.emplace(static_cast<std::int32_t>(i + 1), keyNames[i]);
    return table;
}

KeyNames NoteInfos::parseCommas(std::string_view input, const KeyNumberTable& map, engine::Log& log) {
    if (input.empty()) return {};
    // The comma alone marks a list: "13,17" gives "c.e" with the flag set, "13" gives "c" without
    // it.
    if (input.find(',') != std::string_view::npos) {
        const std::vector<std::string_view> pieces = split(input, ',');
        KeyNames result{{}, true};
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const Lookup lookup = lookUp(pieces[i], map);
            if (!lookup.name) continue;
            result.names += *lookup.name;
            if (i + 1 != pieces.size()) result.names += '.';
        }
        return result;
    }
    const Lookup lookup = lookUp(input, map);
    if (lookup.name) return {*lookup.name, false};
    log.info("input " + std::string(input));
    log.error("error " + lookup.failure);
    return {};
}

std::string NoteInfos::parseToNormalFormat(const KeyNumberTable& map, const std::vector<std::string>& song1,
                                           engine::Log& log) {
    std::string notes;
    std::string rests;
    int counter = 1;
    for (std::size_t i = 0; i < song1.size(); ++i) {
        const std::string& step = song1[i];
        if (step.find('-') == std::string::npos) {
            const KeyNames names = parseCommas(step, map, log);
            notes += names.sizeBiggerThan1 ? "(" + names.names + ")[L]" : names.names + "[L]";
        } else {
            // The two sides sound one after the other within the step: "13,17-20" becomes
            // "(c.e~g)[L]".
            const std::vector<std::string_view> sides = split(step, '-');
            std::string joined;
            for (std::size_t side = 0; side < sides.size(); ++side) {
                joined += parseCommas(sides[side], map, log).names;
                if (side == 0) joined += '~';
            }
            notes += "(" + joined + ")[L]";
        }
        // Tested before the end of the song, so a sixth step that is also the last still closes
        // its group with ";", which the note line parser accepts. Seven steps give the rests
        // "U,U,U,U,U,U;U".
        if (counter == 6) {
            notes += ';';
            rests += "U;";
            counter = 0;
        } else if (i + 1 == song1.size()) {
            rests += 'U';
        } else {
            notes += ',';
            rests += "U,";
        }
        ++counter;
    }
    // At 116 beats a minute and 0.20 beats a unit, each "[L]" step lasts 0.20 * 60 / 116, about
    // 0.103 seconds. The lines go in unescaped, so the table's names must hold no quotes or
    // backslashes.
    std::string sheet =
        R"({"baseBpm":116,"musics":[{"id":1,"baseBeats":0.20,"scores":[")" + notes + R"(",")" + rests + R"("]}]})";
    log.info("left " + sheet);
    return sheet;
}

void NoteInfos::parseJson(engine::Log& log) const { parseToNormalFormat(keyNumberTable(), song1, log); }

}  // namespace keyfall::songsheet
