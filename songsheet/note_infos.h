#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "songsheet/music_item.h"

namespace keyfall::engine {
class Log;
}

namespace keyfall::songsheet {

// Piano key number -> note name, as the sheets spell the notes.
using KeyNumberTable = std::map<std::int32_t, std::string>;

// Keys 1 to 61. Five entries are not the chromatic name (2, 4, 11, 14 and 23); the built-in sheet
// jurassicPark1 was made with exactly these names, so they stay.
KeyNumberTable keyNumberTable();

// The names of one list of key numbers, and whether the list held more than one number.
struct KeyNames {
    std::string names;
    bool sizeBiggerThan1 = false;
};

// Turns a song written as numbered keys, one text per step, into a song sheet.
class NoteInfos {
public:
    // Fills song1.
    NoteInfos();

    // Converts song1 with the key table; only the log keeps the sheet.
    void parseJson(engine::Log& log) const;

    // The sheet of the steps: every step an eighth in the note line, a "U" rest in the second line,
    // and groups of six steps. A step is a list of key numbers joined by "," or two lists joined by "-".
    static std::string parseToNormalFormat(const KeyNumberTable& map, const std::vector<std::string>& song1,
                                           engine::Log& log);

    // The names of one list, joined by "."; numbers missing from the table are left out. A single
    // number that cannot be named is logged and gives an empty text.
    static KeyNames parseCommas(std::string_view input, const KeyNumberTable& map, engine::Log& log);

    std::int32_t baseBpm = 0;
    std::vector<MusicItem> musics;
    std::vector<std::string> song1;
};

}  // namespace keyfall::songsheet
