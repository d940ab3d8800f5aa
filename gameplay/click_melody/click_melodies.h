#pragma once

#include <string_view>

namespace keyfall::gameplay {

// The click melodies of the menus: steps separated by commas, a step one note name or several joined
// by full stops that sound together. Every name is a note sound of the MainNotes bank.
extern const std::string_view notesJingleBell;
extern const std::string_view notesSeeYouAgain;

}  // namespace keyfall::gameplay
