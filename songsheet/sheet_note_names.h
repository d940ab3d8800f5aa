#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace keyfall::songsheet {

// The MIDI pitch a note name stands for: "C-1" is 36, "c" 48, "c1" (middle C) 60, "c4" 96, and a
// leading "#" raises a name by a semitone ("#f2" is 78). Nothing for a name outside the key table.
std::optional<int> pitchOfName(std::string_view name);

// The 61 names of the key table, from "C-1" up to "c4", sharps written with "#" ("#C-1", "#c").
std::span<const std::string> noteNames();

}  // namespace keyfall::songsheet
