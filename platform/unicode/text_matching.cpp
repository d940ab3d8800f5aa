/*
 * Finds one text inside another regardless of case, by bringing both to the same folded, composed
 * UTF-8 form and searching the bytes. If either cannot be folded, both are compared in their
 * original form, with only ASCII letters folded.
 */
#include "platform/unicode/text_matching.h"

#include <utf8proc.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

namespace keyfall::unicode {

namespace {

// The text case-folded and composed (NFC), or nothing when it is not valid UTF-8.
std::optional<std::string> folded(std::string_view text) {
    utf8proc_uint8_t* out = nullptr;
    const utf8proc_ssize_t length =
        utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), static_cast<utf8proc_ssize_t>(text.size()),
                     &out, static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE | UTF8PROC_CASEFOLD));
    // utf8proc allocates the result with malloc, so free must release it. Taking ownership before
    // the length check covers the failure return too, where a null pointer is harmless to free.
    const std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> owned(out, &std::free);
    if (length < 0) return std::nullopt;
    return std::string(reinterpret_cast<const char*>(out), static_cast<std::size_t>(length));
}

// Leaves bytes outside A-Z alone whatever the locale, unlike std::tolower.
char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool containsAsciiIgnoringCase(std::string_view text, std::string_view query) {
    return std::search(text.begin(), text.end(), query.begin(), query.end(),
                       [](char a, char b) { return asciiLower(a) == asciiLower(b); }) != text.end();
}

}  // namespace

bool containsIgnoringCase(std::string_view text, std::string_view query) {
    if (query.empty()) return true;
    const std::optional<std::string> foldedText = folded(text);
    const std::optional<std::string> foldedQuery = folded(query);
    if (!foldedText || !foldedQuery) return containsAsciiIgnoringCase(text, query);
    return foldedText->find(*foldedQuery) != std::string::npos;
}

}  // namespace keyfall::unicode
