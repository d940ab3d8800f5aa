#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace keyfall::ui {

// One line of text being edited and its caret, a byte offset that always sits between two
// characters (code points), never inside one.
struct EditedLine {
    std::string text;
    std::size_t caret = 0;

    friend bool operator==(const EditedLine&, const EditedLine&) = default;
};

enum class LineEdit {
    DeleteBack,      // the character before the caret
    DeleteWordBack,  // the spaces before the caret, then the word before them
    DeleteForward,   // the character after the caret
    Left,
    Right,
    Home,
    End,
};

// Applies an edit; whether the text changed (a caret that only moves is no change of text).
bool apply(EditedLine& line, LineEdit edit);
// Puts one character in at the caret, unless the line already holds `limit` characters (0: no limit)
// or the character is a control character; whether it did.
bool insert(EditedLine& line, std::string_view character, int limit);

}  // namespace keyfall::ui
