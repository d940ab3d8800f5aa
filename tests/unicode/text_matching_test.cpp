/*
 * Runs a case-insensitive substring search over a table of texts and queries, one test for each
 * entry. The table covers case folding within and beyond ASCII, composed and decomposed letters,
 * folds that change the length, and strings that are not valid UTF-8.
 */
#include "platform/unicode/text_matching.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace keyfall::unicode {
namespace {

// A fold may change the length: Straße has six letters and folds to the seven of strasse, so
// STRASSE matches. Composed and decomposed forms count as equal, yet ñ does not match a plain n,
// so sen is not found in Señorita.
struct Case {
    const char* what;
    // The bytes need not be valid UTF-8. Caf\xe9 Latte holds an incomplete sequence and is still
    // searched with ASCII case ignored: CAF and caf\xe9 are both found. In such literals the
    // character after a hex escape must not be a hex digit, or the escape would swallow it.
    std::string text;
    std::string query;
    bool found;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Case;
// it names the entry in reports instead of dumping its bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

class ContainsIgnoringCase : public ::testing::TestWithParam<Case> {};

TEST_P(ContainsIgnoringCase, FindsTheQueryAsFoldedText) {
    const Case& c = GetParam();
    EXPECT_EQ(containsIgnoringCase(c.text, c.query), c.found) << "\"" << c.query << "\" in \"" << c.text << "\"";
}

// "\u00f1" is ñ as one code point, "n\u0303" the same letter as n and a combining tilde.
INSTANTIATE_TEST_SUITE_P(Texts, ContainsIgnoringCase,
                         ::testing::Values(Case{"empty query is in every text", "Señorita", "", true},
                                           Case{"empty query is in an empty text", "", "", true},
                                           Case{"nothing is in an empty text", "", "a", false},
                                           Case{"upper-case ASCII query", "Faded", "FADED", true},
                                           Case{"query inside the title", "Shape of You", "PE OF", true},
                                           Case{"spaces are not trimmed", "Shape of You", " of ", true},
                                           Case{"no partial match", "Faded", "fade d", false},
                                           Case{"upper-case non-ASCII query", "Se\u00f1orita", "SE\u00d1", true},
                                           Case{"lower-case non-ASCII query", "Se\u00f1orita", "se\u00f1", true},
                                           Case{"decomposed title, composed query", "Sen\u0303orita", "SE\u00d1", true},
                                           Case{"composed title, decomposed query", "Se\u00f1orita", "sen\u0303", true},
                                           Case{"a tilde makes a different letter", "Se\u00f1orita", "sen", false},
                                           Case{"sharp s folds to ss", "Stra\u00dfe", "STRASSE", true},
                                           Case{"ss finds sharp s", "STRASSE", "stra\u00df", true},
                                           Case{"capital sharp s folds to ss", "\u1e9e", "ss", true},
                                           Case{"Greek final sigma folds to sigma", "\u039f\u0394\u039f\u03a3",
                                                "\u03bf\u03b4\u03bf\u03c2", true},
                                           Case{"Cyrillic", "\u041a\u0430\u043b\u0438\u043d\u043a\u0430",
                                                "\u043a\u0410\u041b", true},
                                           Case{"Japanese title", "\u5343\u672c\u685c", "\u672c", true},
                                           Case{"invalid title still finds ASCII", "Caf\xe9 Latte", "CAF", true},
                                           Case{"invalid title compares its bytes", "Caf\xe9 Latte", "caf\xe9", true},
                                           Case{"invalid title, missing query", "Caf\xe9 Latte", "mocha", false},
                                           Case{"invalid query in a valid title", "Caf\xc3\xa9", "\xff", false},
                                           Case{"cut-off sequence", "Se\xc3", "SE", true},
                                           Case{"overlong encoding is no letter", "\xc0\xaf", "/", false}));

}  // namespace
}  // namespace keyfall::unicode
