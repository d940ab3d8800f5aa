#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace keyfall::ui {

// Characters (code points) in UTF-8 text.
std::size_t codePointCount(std::string_view text);
// The text split into its characters, each as its UTF-8 bytes.
std::vector<std::string_view> codePoints(std::string_view text);
// Removes the last character, if any.
void popCodePoint(std::string& text);

}  // namespace keyfall::ui
