#pragma once

#include <string_view>

namespace keyfall::unicode {

// True when `query` occurs in `text` once both are case-folded and normalised, so that "SEÑ" finds
// "Señorita" whether either spells the Ñ as one code point or as N and a combining tilde, and "SS"
// finds "Straße". An empty query is in every text. A text or query that is not valid UTF-8 is compared
// byte for byte with only ASCII letters folded, so a title with a stray byte can still be found.
bool containsIgnoringCase(std::string_view text, std::string_view query);

}  // namespace keyfall::unicode
