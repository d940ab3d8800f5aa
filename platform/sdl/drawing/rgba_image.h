#pragma once

#include <cstdint>
#include <vector>

namespace keyfall::sdl {

// Pixels in memory: rows from the top down, four bytes a pixel (red, green, blue, alpha).
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

}  // namespace keyfall::sdl
