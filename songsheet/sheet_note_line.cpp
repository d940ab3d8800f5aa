#include <algorithm>
#include <cctype>
#include <optional>

#include "songsheet/sheet_note_names.h"
#include "songsheet/sheet_parser.h"

namespace keyfall::songsheet {

namespace {

// A problem with one item; the line reader adds which item it is.
struct ItemProblem {
    std::string what;
};

// An item as written, before it is placed in time: its length in "L" units and its strokes, whose
// offsets are fractions of that length.
struct PlainItem {
    std::string text;
    double units = 0;
    std::vector<Stroke> strokes;
};

// One comma- or semicolon-separated piece of a line.
struct Piece {
    std::string text;
    int group = 0;
};

// Duration letters from the longest: each lasts half the one before, "L" is one unit.
std::optional<double> durationUnits(char letter) {
    if (letter < 'H' || letter > 'N') return std::nullopt;
    return 16.0 / (1 << (letter - 'H'));
}

// Rest letters mirror the duration letters nine places on: "U" rests as long as "L" lasts.
std::optional<double> restUnits(char letter) {
    if (letter < 'R' || letter > 'W') return std::nullopt;
    return durationUnits(static_cast<char>(letter - 9));
}

bool isJoiner(char c) { return c == '.' || c == '%' || c == '^' || c == '@'; }

char closerOf(char opener) {
    switch (opener) {
        case '(': return ')';
        case '[': return ']';
        default: return '>';
    }
}

std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1));
}

// Splits at separators outside brackets. `groups` allows ";" (with one trailing ";" at the end).
// A problem is reported with the number of the piece it lies in.
std::vector<Piece> splitPieces(std::string_view text, bool groups, std::size_t& problemPiece,
                               std::string& problemText) {
    std::vector<Piece> pieces;
    std::vector<char> open;
    std::size_t start = 0;
    int group = 0;
    char lastSeparator = 0;
    auto fail = [&](std::size_t end, const std::string& what) {
        problemPiece = pieces.size() + 1;
        problemText = trimmed(text.substr(start, end - start));
        throw ItemProblem{what};
    };
    auto close = [&](std::size_t end, bool atLineEnd) {
        std::string piece = trimmed(text.substr(start, end - start));
        if (piece.empty()) {
            // An empty line, or one that closes its last group with ";", ends without an item.
            if (atLineEnd && (lastSeparator == 0 || lastSeparator == ';')) return;
            fail(end, "empty item");
        }
        pieces.push_back({std::move(piece), group});
        start = end + 1;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '(' || c == '[' || c == '<') {
            open.push_back(c);
        } else if (c == ')' || c == ']' || c == '>') {
            if (open.empty() || closerOf(open.back()) != c)
                fail(i + 1, std::string("unbalanced brackets: '") + c + "'");
            open.pop_back();
        } else if (open.empty() && (c == ',' || c == ';')) {
            if (c == ';' && !groups) fail(i, "';' inside a tuplet");
            close(i, false);
            lastSeparator = c;
            if (c == ';') ++group;
        }
    }
    if (!open.empty()) fail(text.size(), std::string("unbalanced brackets: '") + open.back() + "' is not closed");
    close(text.size(), true);
    return pieces;
}

double bracketUnits(std::string_view letters) {
    if (letters.empty()) throw ItemProblem{"no duration letter in the brackets"};
    double units = 0;
    for (char letter : letters) {
        const auto length = durationUnits(letter);
        if (!length) throw ItemProblem{std::string("unknown duration letter '") + letter + "'"};
        units += *length;
    }
    return units;
}

int pitchOf(std::string_view name) {
    if (name.empty()) throw ItemProblem{"empty group"};
    const auto pitch = pitchOfName(name);
    if (!pitch) throw ItemProblem{"unknown note name \"" + std::string(name) + "\""};
    return *pitch;
}

// The names of one note set, joined by ".", "%", "^" or "@": all struck together.
std::vector<int> noteSet(std::string_view set) {
    if (set.empty()) throw ItemProblem{"empty group"};
    std::vector<int> pitches;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= set.size(); ++i) {
        if (i == set.size() || isJoiner(set[i])) {
            pitches.push_back(pitchOf(set.substr(start, i - start)));
            start = i + 1;
        }
    }
    return pitches;
}

// "c2[K]" or "(c1.e1~g1)[JK]": the notes, then the duration in brackets.
PlainItem notesItem(const std::string& text) {
    const auto bracket = text.rfind('[');
    if (bracket == std::string::npos || text.back() != ']') throw ItemProblem{"no duration in brackets"};
    std::string_view notes = std::string_view(text).substr(0, bracket);
    PlainItem item{text, bracketUnits(std::string_view(text).substr(bracket + 1, text.size() - bracket - 2)), {}};
    if (notes.starts_with('(')) {
        if (!notes.ends_with(')')) throw ItemProblem{"a note group must end with ')' before its duration"};
        notes = notes.substr(1, notes.size() - 2);
        // Sets joined by "~" sound one after another, sharing the item's length evenly.
        std::vector<std::string_view> sets;
        std::size_t start = 0;
        for (std::size_t i = 0; i <= notes.size(); ++i) {
            if (i == notes.size() || notes[i] == '~') {
                sets.push_back(notes.substr(start, i - start));
                start = i + 1;
            }
        }
        for (std::size_t s = 0; s < sets.size(); ++s) {
            item.strokes.push_back({static_cast<double>(s) / static_cast<double>(sets.size()), noteSet(sets[s])});
        }
    } else {
        item.strokes.push_back({0, {pitchOf(notes)}});
    }
    return item;
}

std::vector<PlainItem> plainItems(const std::string& text);

// "3<...>": three items in the time of two; five or six in the time of four.
std::vector<PlainItem> tupletItems(const std::string& text) {
    const int count = text[0] - '0';
    const double span = count == 3 ? 2 : 4;
    if (count != 3 && count != 5 && count != 6) throw ItemProblem{"unknown tuplet " + std::string(1, text[0])};
    if (text.size() < 3 || text[1] != '<' || text.back() != '>') throw ItemProblem{"a tuplet is written 3<...>"};
    std::size_t innerProblem = 0;
    std::string innerText;
    std::vector<Piece> pieces;
    try {
        pieces = splitPieces(std::string_view(text).substr(2, text.size() - 3), false, innerProblem, innerText);
    } catch (const ItemProblem& problem) {
        throw ItemProblem{"in \"" + innerText + "\": " + problem.what};
    }
    if (pieces.empty()) throw ItemProblem{"empty group"};
    std::vector<PlainItem> items;
    for (const Piece& piece : pieces) {
        try {
            for (PlainItem& item : plainItems(piece.text)) {
                item.units *= span / count;
                items.push_back(std::move(item));
            }
        } catch (const ItemProblem& problem) {
            throw ItemProblem{"in \"" + piece.text + "\": " + problem.what};
        }
    }
    return items;
}

std::vector<PlainItem> plainItems(const std::string& text) {
    if (std::isdigit(static_cast<unsigned char>(text[0]))) return tupletItems(text);
    if (std::all_of(text.begin(), text.end(), [](char c) { return restUnits(c).has_value(); })) {
        PlainItem rest{text, 0, {}};
        for (char letter : text) rest.units += *restUnits(letter);
        return {rest};
    }
    return {notesItem(text)};
}

}  // namespace

std::vector<TimedItem> parseNoteLine(std::string_view line, double unitSeconds, double onset) {
    std::size_t problemPiece = 0;
    std::string problemText;
    std::vector<Piece> pieces;
    try {
        pieces = splitPieces(line, true, problemPiece, problemText);
    } catch (const ItemProblem& problem) {
        throw SheetError("item " + std::to_string(problemPiece) + " \"" + problemText + "\": " + problem.what);
    }
    std::vector<TimedItem> items;
    for (std::size_t p = 0; p < pieces.size(); ++p) {
        std::vector<PlainItem> plain;
        try {
            plain = plainItems(pieces[p].text);
        } catch (const ItemProblem& problem) {
            throw SheetError("item " + std::to_string(p + 1) + " \"" + pieces[p].text + "\": " + problem.what);
        }
        for (PlainItem& item : plain) {
            const double duration = item.units * unitSeconds;
            for (Stroke& stroke : item.strokes) stroke.offset *= duration;
            items.push_back({std::move(item.text), pieces[p].group, onset, duration, std::move(item.strokes)});
            onset += duration;
        }
    }
    return items;
}

}  // namespace keyfall::songsheet
