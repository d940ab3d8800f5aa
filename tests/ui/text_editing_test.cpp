/*
 * Checks one-line text editing by writing every case as a string with a bar at the caret. `lineOf`
 * turns that string into an `EditedLine`, the edit changes the line in place, and `marked` writes
 * the bar back, so one string comparison covers both text and caret. A table drives the deletions
 * and caret moves through a single parameterized test. Insertion and a caret that starts inside a
 * character have tests of their own.
 */
#include "platform/engine/ui/widgets/text_editing.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace keyfall::ui {
namespace {

// A line written with "|" where its caret stands.
EditedLine lineOf(std::string marked) {
    // The caret counts bytes, not characters: a bar after "caf\xC3\xA9" gives 5. Each string needs
    // a bar, since `erase` throws `std::out_of_range` when `find` returns npos.
    const std::size_t caret = marked.find('|');
    marked.erase(caret, 1);
    return {marked, caret};
}

// The inverse of `lineOf`. A caret past the end of the text makes `insert` throw, so such a result
// fails the test too.
std::string marked(const EditedLine& line) {
    std::string text = line.text;
    text.insert(line.caret, "|");
    return text;
}

struct EditCase {
    const char* name;
    const char* before;
    LineEdit edit;
    const char* after;
    // What `apply` must return: true when the text changed. A caret move expects false even where
    // the caret did move.
    bool changed;
    // GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure.
    friend void PrintTo(const EditCase& c, std::ostream* out) { *out << c.name; }
};

class LineEditing : public ::testing::TestWithParam<EditCase> {};

TEST_P(LineEditing, AnEditLeavesTheTextAndCaretAPlayerExpects) {
    const EditCase& c = GetParam();
    EditedLine line = lineOf(c.before);
    EXPECT_EQ(apply(line, c.edit), c.changed);
    EXPECT_EQ(marked(line), c.after);
}

// Each name becomes part of a test name, so it must be unique and hold only letters and digits. A
// hex escape runs on over any hex digits after it: split the literal where a character from a to f
// or a digit follows one.
INSTANTIATE_TEST_SUITE_P(
    Edits, LineEditing,
    ::testing::Values(
        EditCase{"BackspaceAtTheEnd", "song|", LineEdit::DeleteBack, "son|", true},
        EditCase{"BackspaceInTheMiddle", "so|ng", LineEdit::DeleteBack, "s|ng", true},
        EditCase{"BackspaceAtTheStartDoesNothing", "|song", LineEdit::DeleteBack, "|song", false},
        EditCase{"BackspaceTakesATwoByteCharacterWhole", "caf\xC3\xA9|", LineEdit::DeleteBack, "caf|", true},
        EditCase{"BackspaceTakesAFourByteCharacterWhole", "a\xF0\x9F\x8E\xB5|b", LineEdit::DeleteBack, "a|b", true},
        EditCase{"CtrlBackspaceTakesTheWordBeforeTheCaret", "first snow|", LineEdit::DeleteWordBack, "first |", true},
        EditCase{"CtrlBackspaceTakesTheSpacesThenTheWord", "first snow  |", LineEdit::DeleteWordBack, "first |", true},
        EditCase{"CtrlBackspaceInsideAWordTakesItsStart", "first sn|ow", LineEdit::DeleteWordBack, "first |ow", true},
        EditCase{"CtrlBackspaceTakesAWordOfManyByteCharacters", "a \xC3\xA9t\xC3\xA9|", LineEdit::DeleteWordBack, "a |",
                 true},
        EditCase{"CtrlBackspaceOnOneWordEmptiesTheLine", "snow|", LineEdit::DeleteWordBack, "|", true},
        EditCase{"CtrlBackspaceAtTheStartDoesNothing", "|snow", LineEdit::DeleteWordBack, "|snow", false},
        EditCase{"DeleteTakesTheCharacterAfter", "a|\xC3\xA9z", LineEdit::DeleteForward, "a|z", true},
        EditCase{"DeleteAtTheEndDoesNothing", "az|", LineEdit::DeleteForward, "az|", false},
        EditCase{"LeftStepsOverAWholeCharacter", "a\xF0\x9F\x8E\xB5|", LineEdit::Left, "a|\xF0\x9F\x8E\xB5", false},
        EditCase{"LeftAtTheStartStays", "|ab", LineEdit::Left, "|ab", false},
        EditCase{"RightStepsOverAWholeCharacter", "|\xC3\xA9z", LineEdit::Right, "\xC3\xA9|z", false},
        EditCase{"RightAtTheEndStays", "ab|", LineEdit::Right, "ab|", false},
        EditCase{"HomeGoesToTheStart", "ab|c", LineEdit::Home, "|abc", false},
        EditCase{"EndGoesToTheEnd", "a|bc", LineEdit::End, "abc|", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LineInsert, ACharacterGoesInAtTheCaretWithinTheLimit) {
    EditedLine line = lineOf("ac|");
    apply(line, LineEdit::Left);
    // A limit of 0 sets no limit.
    EXPECT_TRUE(insert(line, "b", 0));
    EXPECT_EQ(marked(line), "ab|c");
    // The line holds three characters, so a fourth just fits the limit of 4, although the text
    // grows to five bytes.
    EXPECT_TRUE(insert(line, "\xC3\xA9", 4));
    EXPECT_EQ(marked(line), "ab\xC3\xA9|c");
    EXPECT_FALSE(insert(line, "x", 4)) << "four characters is the limit, whatever their bytes";
    EXPECT_FALSE(insert(line, "\n", 0)) << "a one-line field takes no control characters";
    EXPECT_EQ(marked(line), "ab\xC3\xA9|c");
}

TEST(LineInsert, ACaretInsideACharacterIsBroughtToItsStartBeforeAnEdit) {
    // Byte 1 lies between the two bytes of the first character. The deletion must take bytes 0 and
    // 1 and leave the other three.
    EditedLine line{"\xC3\xA9t\xC3\xA9", 1};
    apply(line, LineEdit::DeleteForward);
    EXPECT_EQ(line.text, "t\xC3\xA9") << "the whole first character went, not half of it";
    EXPECT_EQ(line.caret, 0u);
}

}  // namespace
}  // namespace keyfall::ui
