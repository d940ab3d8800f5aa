#include "platform/engine/ui/widgets/utf8.h"

#include <algorithm>

namespace keyfall::ui {

namespace {

// Bytes after the first of a character's encoding look like 10xxxxxx.
bool isContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

std::size_t codePointCount(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char b) { return !isContinuation(b); }));
}

std::vector<std::string_view> codePoints(std::string_view text) {
    std::vector<std::string_view> characters;
    std::size_t start = 0;
    for (std::size_t i = 1; i <= text.size(); ++i) {
        if (i == text.size() || !isContinuation(text[i])) {
            characters.push_back(text.substr(start, i - start));
            start = i;
        }
    }
    return characters;
}

void popCodePoint(std::string& text) {
    while (!text.empty() && isContinuation(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace keyfall::ui
