/*
 * Checks that fitText shrinks a text before it cuts one, and that it cuts only at the smallest
 * size allowed. The fixture hands fitText a measuring function backed by the rasterizer, and the
 * tests measure the results through the same widthOf. Limits are therefore compared in the very
 * pixel widths the fitting saw, not in widths written into the tests.
 */
#include "platform/sdl/text/text_fit.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/assets/asset_folder.h"
#include "platform/engine/ui/widgets/utf8.h"
#include "platform/sdl/text/text_rasterizer.h"

namespace keyfall::sdl {
namespace {

// The UTF-8 form of U+2026, three bytes long, so taking it off a text means dropping size() bytes
// and not one.
const std::string ellipsis = "\xE2\x80\xA6";

// The sizes are compared first because the subtraction is unsigned: for a text shorter than the
// end it would wrap round and compare would throw.
bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Fitting measured with the game's real font.
class TextFitTest : public ::testing::Test {
protected:
    FittedText fit(const std::string& text, int size, int smallest, int width) {
        return fitText({text, size, smallest, false, width}, measure);
    }
    int widthOf(const std::string& line, int size) { return rasterizer.lineWidth(line, size, false); }

    TextRasterizer rasterizer{assets::defaultAssetFolder()};
    MeasureLine measure = [this](const std::string& line, int size) { return widthOf(line, size); };
};

TEST_F(TextFitTest, AShortTextKeepsItsSize) {
    FittedText fitted = fit("Start", 40, 24, 400);
    EXPECT_EQ(fitted.text, "Start");
    EXPECT_EQ(fitted.pixelSize, 40);
}

TEST_F(TextFitTest, ATextALittleTooWideShrinksToTheLargestSizeThatFits) {
    const std::string title = "Endless Mode";
    // Width grows roughly with the size, so four fifths of the width at 40 calls for a size near
    // 32, well above the smallest of 24: shrinking alone is enough.
    int width = widthOf(title, 40) * 4 / 5;
    FittedText fitted = fit(title, 40, 24, width);
    EXPECT_EQ(fitted.text, title);
    EXPECT_LT(fitted.pixelSize, 40);
    EXPECT_GE(fitted.pixelSize, 24);
    EXPECT_LE(widthOf(title, fitted.pixelSize), width);
    // One size more must overflow, which shows the size is the largest that fits and not just one
    // that does.
    EXPECT_GT(widthOf(title, fitted.pixelSize + 1), width);
}

TEST_F(TextFitTest, PastTheSmallestSizeTheTextIsCutAtACharacterAndEndsInAnEllipsis) {
    struct Case {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"plain", "Fly Me To The Moon (Endless Remix)"},
        {"characters of two and three bytes", "Ärger über Öl — Größe — Übermaß — Ärger über Öl"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        constexpr int width = 150;
        FittedText fitted = fit(c.text, 30, 18, width);
        EXPECT_EQ(fitted.pixelSize, 18);
        ASSERT_TRUE(endsWith(fitted.text, ellipsis)) << fitted.text;
        EXPECT_LE(widthOf(fitted.text, 18), width);
        std::string kept = fitted.text.substr(0, fitted.text.size() - ellipsis.size());
        ASSERT_EQ(c.text.compare(0, kept.size(), kept), 0) << "a start of the text";
        ASSERT_LT(kept.size(), c.text.size());
        EXPECT_EQ(ui::codePoints(c.text.substr(0, kept.size())).size(), ui::codePointCount(kept));
        // The assertion that kept is shorter than the source guarantees a character for front() to
        // return.
        std::string oneMore = kept + std::string(ui::codePoints(c.text.substr(kept.size())).front());
        // Nothing is claimed when the next character is a space, as the cut may leave out a space
        // that had room.
        if (oneMore.back() != ' ') {
            EXPECT_GT(widthOf(oneMore + ellipsis, 18), width) << "as much as fits is kept";
        }
    }
}

TEST_F(TextFitTest, EachLineOfATextOfSeveralIsFittedAlone) {
    FittedText fitted = fit("Best\nFly Me To The Moon (Endless Remix)", 30, 18, 150);
    EXPECT_EQ(fitted.pixelSize, 18);
    // Five bytes are the four letters and the newline, so the short line is whole although it
    // shares the size 18 forced by the long one.
    ASSERT_EQ(fitted.text.substr(0, 5), "Best\n");
    EXPECT_TRUE(endsWith(fitted.text, ellipsis));
    EXPECT_LE(widthOf(fitted.text.substr(5), 18), 150);
}

}  // namespace
}  // namespace keyfall::sdl
