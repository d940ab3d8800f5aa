#pragma once

#include <filesystem>

#include "platform/sdl/drawing/rgba_image.h"

namespace keyfall::sdl {

// Writes the image as an 8-bit RGBA PNG file; throws when it cannot be written.
void writePng(const std::filesystem::path& file, const RgbaImage& image);

}  // namespace keyfall::sdl
