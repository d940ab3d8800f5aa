#include "songsheet/sheet_note_names.h"

#include <array>
#include <vector>

namespace keyfall::songsheet {

namespace {

constexpr int lowestPitch = 36;   // "C-1"
constexpr int highestPitch = 96;  // "c4", the top of the key table

// The pitch classes from C, with "#" where the name is a raised natural.
constexpr std::array<std::string_view, 12> pitchClasses = {"c",  "#c", "d",  "#d", "e",  "f",
                                                           "#f", "g",  "#g", "a",  "#a", "b"};

// The name of a pitch: the octave from 36 up is upper case with "-1", the next plain lower case, then
// lower case with the octave digit.
std::string nameOf(int pitch) {
    const int octave = (pitch - lowestPitch) / 12;
    std::string name(pitchClasses[static_cast<std::size_t>((pitch - lowestPitch) % 12)]);
    if (octave == 0) {
        name.back() = static_cast<char>(name.back() - 'a' + 'A');
        return name + "-1";
    }
    return octave == 1 ? name : name + std::to_string(octave - 1);
}

const std::vector<std::string>& table() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (int pitch = lowestPitch; pitch <= highestPitch; ++pitch) all.push_back(nameOf(pitch));
        return all;
    }();
    return names;
}

}  // namespace

std::optional<int> pitchOfName(std::string_view name) {
    const std::vector<std::string>& names = table();
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) return lowestPitch + static_cast<int>(i);
    }
    return std::nullopt;
}

std::span<const std::string> noteNames() { return table(); }

}  // namespace keyfall::songsheet
