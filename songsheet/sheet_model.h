#pragma once

#include <optional>
#include <string>
#include <vector>

namespace keyfall::songsheet {

// Notes struck together at `offset` seconds after their item's onset.
struct Stroke {
    double offset = 0;
    std::vector<int> pitches;  // MIDI numbers
};

// One item of a note line: a note, a chord, a "~" pair of note sets, or a rest (no strokes).
struct TimedItem {
    std::string text;     // as written in the sheet, for messages
    int group = 0;        // the ";"-separated group it belongs to, from 0
    double onset = 0;     // seconds from the start of the sheet
    double duration = 0;  // seconds
    std::vector<Stroke> strokes;

    bool isRest() const { return strokes.empty(); }
};

// One hand or voice of a part.
struct NoteLine {
    std::vector<TimedItem> items;
};

struct Part {
    int id = 0;
    double bpm = 0;        // the part's own tempo, or the sheet's
    double baseBeats = 0;  // beats in one "L" unit
    double onset = 0;      // seconds from the start of the sheet: parts play one after another
    double duration = 0;   // the longest of its lines
    std::vector<NoteLine> lines;

    double unitSeconds() const { return baseBeats * 60.0 / bpm; }
};

// Where in a sheet something starts: a part, and a group of that part's first line (both from 0).
struct SheetPosition {
    int part = 0;
    int group = 0;
};

// The stretch a listener hears first, when the sheet marks one.
struct Audition {
    SheetPosition start;
    SheetPosition end;
};

struct Sheet {
    std::string name;
    int baseBpm = 0;
    std::vector<Part> parts;
    std::optional<Audition> audition;

    double duration() const { return parts.empty() ? 0 : parts.back().onset + parts.back().duration; }
    // The onset in seconds of a position; a group past the end of its part gives the part's end.
    double onsetOf(const SheetPosition& position) const;
};

}  // namespace keyfall::songsheet
