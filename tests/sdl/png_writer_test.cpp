/*
 * Writes images into a temporary folder and reads them back with the tests' own PNG reader, so
 * size and pixels are compared after a full round trip. The refusals are checked by the type of
 * exception and its message.
 */
#include "platform/sdl/drawing/png_writer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/sdl/png_reader.h"
#include "tests/support/temp_dir.h"

namespace keyfall::sdl {
namespace {

TEST(PngWriter, WhatItWritesDecodesToTheSamePixels) {
    testing::TempDir dir;
    // Three by two, every byte different, so a swapped channel, row or column shows.
    RgbaImage image{3, 2, {}};
    // The 24 values run from 5 to 235, so none wraps round in a byte and repeats.
    for (int i = 0; i < 3 * 2 * 4; ++i) image.pixels.push_back(static_cast<std::uint8_t>(i * 10 + 5));

    writePng(dir / "small.png", image);
    RgbaImage read = testing::readPng(dir / "small.png");

    EXPECT_EQ(read.width, 3);
    EXPECT_EQ(read.height, 2);
    EXPECT_EQ(read.pixels, image.pixels);
}

TEST(PngWriter, WritesAWindowSizedImage) {
    testing::TempDir dir;
    RgbaImage image{540, 960, std::vector<std::uint8_t>(540 * 960 * 4, 255)};
    // Marks the far end of otherwise uniform data, so lost or misplaced last bytes show.
    image.pixels[(959 * 540 + 539) * 4] = 0;  // the last pixel's red

    writePng(dir / "shot.png", image);

    EXPECT_EQ(testing::readPng(dir / "shot.png").pixels, image.pixels);
}

TEST(PngWriter, RefusesPixelsThatDoNotMatchTheSize) {
    testing::TempDir dir;
    // Three bytes a pixel: 48 where 4 x 4 RGBA needs 64.
    RgbaImage image{4, 4, std::vector<std::uint8_t>(4 * 4 * 3)};
    EXPECT_THROW(writePng(dir / "bad.png", image), std::invalid_argument);
}

TEST(PngWriter, NamesAFileItCannotWrite) {
    testing::TempDir dir;
    RgbaImage image{1, 1, {0, 0, 0, 255}};
    std::filesystem::path file = dir / "missing-folder" / "shot.png";
    try {
        writePng(file, image);
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), ::testing::HasSubstr(file.string()));
    }
}

}  // namespace
}  // namespace keyfall::sdl
