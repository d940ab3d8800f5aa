/*
 * Renders short texts to surfaces and judges them by size and by the number of well-covered
 * pixels, instead of comparing with stored images. Bounds are loose proportions, so small
 * differences in glyph drawing do not matter. The last test covers the constructor's failure when
 * the font file is missing.
 */
#include "platform/sdl/text/text_rasterizer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

#include "platform/assets/asset_folder.h"

namespace keyfall::sdl {
namespace {

// Pixels that the text covers at least half.
int inkedPixels(SDL_Surface* surface) {
    int inked = 0;
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            Uint32 pixel = 0;
            // Rows start pitch bytes apart, which may be more than the width times four. Copying
            // the bytes avoids reading a Uint32 through a pointer of another type.
            std::memcpy(&pixel, static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4, 4);
            Uint8 r, g, b, a;
            SDL_GetRGBA(pixel, surface->format, &r, &g, &b, &a);
            if (a >= 128) {
                ++inked;
                // The bitwise and is 255 only when all three channels are 255, so one comparison
                // covers them.
                EXPECT_EQ(r & g & b, 255) << "text is white for the renderer to tint";
            }
        }
    }
    SDL_UnlockSurface(surface);
    return inked;
}

// No SDL_Init and no window: text must render on its own.
class TextRasterizerTest : public ::testing::Test {
protected:
    TextRasterizer rasterizer{assets::defaultAssetFolder()};
};

TEST_F(TextRasterizerTest, RendersALineOfWhiteText) {
    SurfacePtr surface = rasterizer.render({"Keyfall", 32, false, 0, engine::HorizontalAlign::Center});
    // inkedPixels steps four bytes a pixel, so another format must stop the test before the count.
    ASSERT_EQ(surface->format->BytesPerPixel, 4);
    EXPECT_GT(surface->w, surface->h * 2);
    EXPECT_GE(surface->h, 32);
    // At least one and less than two times the font size, 32 to 63 pixels, means a single line.
    EXPECT_LT(surface->h, 32 * 2);
    int inked = inkedPixels(surface.get());
    EXPECT_GT(inked, surface->w * surface->h / 20);
    EXPECT_LT(inked, surface->w * surface->h / 2);
}

TEST_F(TextRasterizerTest, BoldIsHeavier) {
    SurfacePtr regular = rasterizer.render({"Keyfall", 32, false, 0, engine::HorizontalAlign::Center});
    SurfacePtr bold = rasterizer.render({"Keyfall", 32, true, 0, engine::HorizontalAlign::Center});
    // Bold must ink over a quarter more pixels: with 400 in the regular text, at least 501.
    EXPECT_GT(inkedPixels(bold.get()), inkedPixels(regular.get()) * 5 / 4);
}

TEST_F(TextRasterizerTest, BreaksLinesAtNewlinesAndToTheWrapWidth) {
    SurfacePtr one = rasterizer.render({"Tap the black tiles", 20, false, 0, engine::HorizontalAlign::Left});
    SurfacePtr two = rasterizer.render({"Tap the\nblack tiles", 20, false, 0, engine::HorizontalAlign::Left});
    SurfacePtr wrapped = rasterizer.render({"Tap the black tiles", 20, false, 90, engine::HorizontalAlign::Left});
    // Two lines need not be exactly twice as high as one, so more than one and a half times is
    // asked.
    EXPECT_GT(two->h, one->h * 3 / 2);
    EXPECT_LT(two->w, one->w);
    EXPECT_GT(wrapped->h, one->h * 3 / 2);
    EXPECT_LE(wrapped->w, 90);
}

TEST(TextRasterizer, NamesAMissingFontAndWhereItLooked) {
    try {
        TextRasterizer rasterizer("/nonexistent/assets");
        // Reached only if the constructor returns, so a font found by accident fails the test too.
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "font fonts/DejaVuSans.ttf not found in /nonexistent/assets");
    }
}

}  // namespace
}  // namespace keyfall::sdl
