/*
 * Checks a text field from the first click to the loss of focus: typing, deleting, caret movement
 * and blinking, the character limit and the placeholder. Input is sent as frames of events, and
 * results are read from the field, from the strings its change listener heard and from the draw
 * list. Text is UTF-8: the caret is a byte offset, while deletion and the limit work in whole
 * characters.
 */
#include "platform/engine/ui/widgets/input_field.h"

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/ui/widgets/image.h"
#include "platform/engine/ui/widgets/text.h"
#include "tests/ui/ui_test.h"

namespace keyfall::ui::testing {
namespace {

using engine::Key;

// Anchors on the parent's opposite corners with no extra size make the child exactly as large as
// its parent.
const Layout filling{.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {0, 0}};

// A search box across the middle of the screen (pixels 70..470 × 455..505), with a placeholder.
class InputFieldTest : public UiTest {
protected:
    InputFieldTest() {
        Object& box = element("Search", {.sizeDelta = {800, 100}});
        box.addComponent<Image>();
        field = &box.addComponent<InputField>();
        field->textComponent = &element(box, "Text", filling).addComponent<Text>();
        field->placeholder = &element(box, "Placeholder", filling).addComponent<Text>();
        field->placeholder->text = "Search songs";
        field->onValueChanged.addListener([this](const std::string& text) { heard.push_back(text); });
        // Has to come after the text component is set, because a field without one throws in its
        // first frame.
        frame();
    }

    void focus() { tap({270, 480}); }
    void type(std::string text) { frame({InputEvent::typed(std::move(text))}); }
    // The key goes down and up within one frame, so a modifier that must stay held needs frames of
    // its own around this call.
    void key(Key k) { frame({InputEvent::keyDown(k), InputEvent::keyUp(k)}); }
    // The caret of the text drawn this frame, if it shows one.
    std::optional<std::size_t> drawnCaret() const {
        for (const auto& c : engine.draw().commands) {
            if (c.shape == engine::Shape::Text && c.caret) return c.caret;
        }
        return std::nullopt;
    }
    // The texts drawn this frame, a caret alone left out.
    std::vector<std::string> drawnTexts() const {
        std::vector<std::string> texts;
        for (const auto& c : engine.draw().commands) {
            // An empty field with the focus still draws a text command to carry its caret, hence
            // the check for empty strings.
            if (c.shape == engine::Shape::Text && !c.text.empty()) texts.push_back(c.text);
        }
        return texts;
    }

    InputField* field = nullptr;
    std::vector<std::string> heard;
};

TEST_F(InputFieldTest, TypingReachesTheFieldOnlyOnceAClickFocusesIt) {
    type("x");
    EXPECT_EQ(field->text(), "");
    focus();
    EXPECT_TRUE(field->isFocused());
    type("ab");
    type("c");
    EXPECT_EQ(field->text(), "abc");
    // Each typed character is reported by itself, even when two arrive in one event: "ab" is heard
    // as "a" and then "ab".
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "ab", "abc"}));
}

TEST_F(InputFieldTest, BackspaceRemovesWholeCharacters) {
    focus();
    type("né🎵");
    key(Key::Backspace);
    EXPECT_EQ(field->text(), "né");
    key(Key::Backspace);
    key(Key::Backspace);
    // The fourth backspace meets an empty field, so six changes are heard: three from typing and
    // three from deleting.
    key(Key::Backspace);
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(heard, (std::vector<std::string>{"n", "né", "né🎵", "né", "n", ""}))
        << "nothing left to remove is no change";
}

TEST_F(InputFieldTest, KeysEditAtTheCaretAndCtrlBackspaceTakesAWord) {
    focus();
    type("first snow");
    key(Key::Left);
    key(Key::Left);
    // Two steps left from the end of "first snow" put the caret between "sn" and "ow".
    type("X");
    EXPECT_EQ(field->text(), "first snXow");
    key(Key::Home);
    key(Key::Backspace);
    EXPECT_EQ(field->text(), "first snXow") << "nothing before the caret";
    key(Key::Delete);
    EXPECT_EQ(field->text(), "irst snXow");
    key(Key::End);
    // Control goes down in its own frame and stays down until the backspace is done. The word
    // "snXow" goes and the space before it stays, which leaves five bytes.
    frame({InputEvent::keyDown(Key::Control)});
    key(Key::Backspace);
    frame({InputEvent::keyUp(Key::Control)});
    EXPECT_EQ(field->text(), "irst ");
    EXPECT_EQ(field->caret(), 5u);
    EXPECT_EQ(heard.back(), "irst ");
    key(Key::Backspace);
    EXPECT_EQ(field->text(), "irst") << "without Ctrl, one character";
}

TEST_F(InputFieldTest, TheCaretBlinksTwiceASecondWhileFocusedAndNotOtherwise) {
    EXPECT_EQ(drawnCaret(), std::nullopt);
    focus();
    EXPECT_EQ(drawnCaret(), std::optional<std::size_t>(0)) << "an empty box shows its caret";
    type("n\xC3\xA9");
    EXPECT_EQ(drawnCaret(), std::optional<std::size_t>(3)) << "after the whole of the last character";
    // Hidden for the second half of each second, shown for the first; an edit shows it at once.
    int changes = 0;
    bool shown = field->caretShown();
    for (int i = 0; i < 130; ++i) {
        frame();
        if (field->caretShown() != shown) ++changes;
        shown = field->caretShown();
        // What is drawn has to agree with what the field reports in each frame.
        EXPECT_EQ(drawnCaret().has_value(), shown);
    }
    EXPECT_EQ(changes, 4);
    // Steps on to a hidden phase, because the next check needs the caret to be out of sight before
    // the key. The bound keeps a caret that never hides from looping forever.
    for (int i = 0; i < 35 && field->caretShown(); ++i) frame();
    ASSERT_FALSE(field->caretShown());
    key(Key::Left);
    EXPECT_TRUE(field->caretShown()) << "a caret that moves shows";
    // The caret steps from 3 to 1, over both bytes of the last character.
    EXPECT_EQ(field->caret(), 1u);
    key(Key::Return);
    EXPECT_EQ(drawnCaret(), std::nullopt) << "no caret once the focus has gone";
}

TEST_F(InputFieldTest, TheCharacterLimitCountsCharacters) {
    field->characterLimit = 3;
    focus();
    type("ü");
    type("berall");
    // The limit is 3 characters although "übe" takes four bytes. The rest of the typed text is
    // dropped and reported to no listener.
    EXPECT_EQ(field->text(), "übe");
    EXPECT_EQ(heard, (std::vector<std::string>{"ü", "üb", "übe"}));

    // Text set from code is cut to the limit as well.
    field->setText("Ärger");
    EXPECT_EQ(field->text(), "Ärg");
}

TEST_F(InputFieldTest, ControlCharactersAreNotTyped) {
    focus();
    type("a\tb\n");
    EXPECT_EQ(field->text(), "ab");
}

TEST_F(InputFieldTest, ReturnEscapeOrAClickElsewhereEndTheFocus) {
    struct Case {
        const char* name;
        std::vector<InputEvent> end;
    };
    const Case cases[] = {
        {"return", {InputEvent::keyDown(Key::Return)}},
        {"escape", {InputEvent::keyDown(Key::Escape)}},
        {"click elsewhere", {InputEvent::pointerDown(0, {270, 900})}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        field->setText("");
        focus();
        frame(c.end);
        EXPECT_FALSE(field->isFocused());
        // The event system must let go of the field too, not just the field of its own flag.
        EXPECT_EQ(events->focused(), nullptr);
        // Lifts whatever any of the cases may have pressed, so the next one starts with nothing
        // held down.
        frame({InputEvent::keyUp(Key::Return), InputEvent::keyUp(Key::Escape), InputEvent::pointerUp(0, {270, 900})});
        type("x");
        EXPECT_EQ(field->text(), "");
    }
}

TEST_F(InputFieldTest, ThePlaceholderShowsWhileTheTextIsEmpty) {
    EXPECT_EQ(drawnTexts(), (std::vector<std::string>{"Search songs"}));
    focus();
    type("rain");
    EXPECT_EQ(drawnTexts(), (std::vector<std::string>{"rain"}));
    // Emptying the field from code brings the placeholder back, just as an untouched field shows
    // it.
    field->setText("");
    EXPECT_EQ(drawnTexts(), (std::vector<std::string>{"Search songs"}));
}

TEST_F(InputFieldTest, AFieldWithoutATextIsMisuse) {
    // Adding the component alone is allowed, which leaves time to set its text. The error comes
    // with the next frame.
    element("Bare").addComponent<InputField>();
    EXPECT_THROW(frame(), std::logic_error);
}

}  // namespace
}  // namespace keyfall::ui::testing
