#pragma once

#include <filesystem>

#include "platform/sdl/drawing/rgba_image.h"

namespace keyfall::testing {

// Reads the kind of PNG file the game writes (8-bit RGBA, unfiltered rows), checking every
// chunk's CRC; anything else is an error.
sdl::RgbaImage readPng(const std::filesystem::path& file);

}  // namespace keyfall::testing
