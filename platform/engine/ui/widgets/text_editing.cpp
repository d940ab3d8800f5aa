#include "platform/engine/ui/widgets/text_editing.h"

#include <algorithm>

#include "platform/engine/ui/widgets/utf8.h"

namespace keyfall::ui {

namespace {

bool isContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// The start of the character before `at`.
std::size_t before(const std::string& text, std::size_t at) {
    if (at == 0) return 0;
    --at;
    while (at > 0 && isContinuation(text[at])) --at;
    return at;
}

// The end of the character that starts at `at`.
std::size_t after(const std::string& text, std::size_t at) {
    if (at >= text.size()) return text.size();
    ++at;
    while (at < text.size() && isContinuation(text[at])) ++at;
    return at;
}

bool isSpace(char byte) { return byte == ' ' || byte == '\t'; }

bool erase(EditedLine& line, std::size_t from, std::size_t to) {
    if (from >= to) return false;
    line.text.erase(from, to - from);
    line.caret = from;
    return true;
}

}  // namespace

bool apply(EditedLine& line, LineEdit edit) {
    // A caret from outside is brought to the character boundary at or before it.
    line.caret = std::min(line.caret, line.text.size());
    while (line.caret > 0 && line.caret < line.text.size() && isContinuation(line.text[line.caret])) --line.caret;
    switch (edit) {
        case LineEdit::DeleteBack: return erase(line, before(line.text, line.caret), line.caret);
        case LineEdit::DeleteWordBack: {
            std::size_t from = line.caret;
            while (from > 0 && isSpace(line.text[from - 1])) --from;
            while (from > 0 && !isSpace(line.text[from - 1])) from = before(line.text, from);
            return erase(line, from, line.caret);
        }
        case LineEdit::DeleteForward: {
            const std::size_t caret = line.caret;
            return erase(line, caret, after(line.text, caret));
        }
        case LineEdit::Left: line.caret = before(line.text, line.caret); return false;
        case LineEdit::Right: line.caret = after(line.text, line.caret); return false;
        case LineEdit::Home: line.caret = 0; return false;
        case LineEdit::End: line.caret = line.text.size(); return false;
    }
    return false;
}

bool insert(EditedLine& line, std::string_view character, int limit) {
    // A one-line field takes no control characters.
    const bool control =
        character.empty() ||
        (character.size() == 1 && (static_cast<unsigned char>(character[0]) < 0x20 || character[0] == 0x7F));
    if (control) return false;
    if (limit > 0 && codePointCount(line.text) >= static_cast<std::size_t>(limit)) return false;
    line.caret = std::min(line.caret, line.text.size());
    line.text.insert(line.caret, character);
    line.caret += character.size();
    return true;
}

}  // namespace keyfall::ui
