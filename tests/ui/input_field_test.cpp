/*
 * Types into a search field by feeding input events to frames, then checks its text, its focus and
 * the change notifications. The fixture wires a box with an image, a text and a placeholder, and
 * stores each announced value in heard. A test has to call focus() before type() or key(), because
 * the field ignores input until a click has focused it.
 */
#include "platform/engine/ui/input_field.h"

#include <string>
#include <vector>

#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"
#include "tests/ui/ui_test.h"

namespace keyfall::ui::testing {
namespace {

using engine::Key;

// Anchored to the parent's corners with no size difference, so the element covers the whole box.
const Layout filling{.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {0, 0}};

// A search box across the middle of the screen (pixels 70..470 × 455..505), with a placeholder.
class InputFieldTest : public UiTest {
protected:
    InputFieldTest() {
        Object& box = element("Search", {.sizeDelta = {800, 100}});
        box.addComponent<Image>();
        field = &box.addComponent<InputField>();
        // Must be set before the first frame, which throws for a field without a text.
        field->textComponent = &element(box, "Text", filling).addComponent<Text>();
        field->placeholder = &element(box, "Placeholder", filling).addComponent<Text>();
        field->placeholder->text = "Search songs";
        field->onValueChanged.addListener([this](const std::string& text) { heard.push_back(text); });
        frame();
    }

    void focus() { tap({270, 480}); }
    // One event may carry several characters; the field takes them in one at a time.
    void type(std::string text) { frame({InputEvent::typed(std::move(text))}); }
    void key(Key k) { frame({InputEvent::keyDown(k), InputEvent::keyUp(k)}); }
    // The texts drawn this frame.
    std::vector<std::string> drawnTexts() const {
        std::vector<std::string> texts;
        for (const auto& c : engine.draw().commands) {
            if (c.shape == engine::Shape::Text) texts.push_back(c.text);
        }
        return texts;
    }

    InputField* field = nullptr;
    std::vector<std::string> heard;
};

TEST_F(InputFieldTest, TypingReachesTheFieldOnlyOnceAClickFocusesIt) {
    // Typed without focus, this is dropped and does not appear once the field gains focus.
    type("x");
    EXPECT_EQ(field->text(), "");
    focus();
    EXPECT_TRUE(field->isFocused());
    type("ab");
    type("c");
    EXPECT_EQ(field->text(), "abc");
    // "ab" came in one event but is announced as "a" and then "ab".
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "ab", "abc"}));
}

TEST_F(InputFieldTest, BackspaceRemovesWholeCharacters) {
    focus();
    // In UTF-8 the é takes two bytes and the note four, so removing single bytes would leave
    // broken text behind.
    type("né🎵");
    key(Key::Backspace);
    EXPECT_EQ(field->text(), "né");
    key(Key::Backspace);
    key(Key::Backspace);
    key(Key::Backspace);
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(heard, (std::vector<std::string>{"n", "né", "né🎵", "né", "n", ""}))
        << "nothing left to remove is no change";
}

TEST_F(InputFieldTest, TheCharacterLimitCountsCharacters) {
    field->characterLimit = 3;
    focus();
    type("ü");
    // After "ü" there is room for two more, so "b" and "e" go in and the rest is dropped without a
    // notification.
    type("berall");
    EXPECT_EQ(field->text(), "übe");
    EXPECT_EQ(heard, (std::vector<std::string>{"ü", "üb", "übe"}));

    // Text set from code is cut to the limit as well, and Ä counts as one character despite its
    // two bytes.
    field->setText("Ärger");
    EXPECT_EQ(field->text(), "Ärg");
}

TEST_F(InputFieldTest, ControlCharactersAreNotTyped) {
    focus();
    // The tab and newline are skipped one by one; the letters around them stay.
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
        // The press alone must end the focus, as the matching release comes only afterwards.
        frame(c.end);
        EXPECT_FALSE(field->isFocused());
        EXPECT_EQ(events->focused(), nullptr);
        // Releases whatever any of the cases pressed, so that no key or pointer is still held when
        // the next case starts.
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
    // No frame runs between this and the check, so the placeholder must return at once.
    field->setText("");
    EXPECT_EQ(drawnTexts(), (std::vector<std::string>{"Search songs"}));
}

TEST_F(InputFieldTest, AFieldWithoutATextIsMisuse) {
    // Adding the component alone does not throw, which leaves time to wire its text before the
    // first frame.
    element("Bare").addComponent<InputField>();
    EXPECT_THROW(frame(), std::logic_error);
}

}  // namespace
}  // namespace keyfall::ui::testing
