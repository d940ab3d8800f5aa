#pragma once

#include <compare>
#include <functional>
#include <string>

namespace keyfall::sdl {

// A line of text to fit a width: the size it asks for, and the smallest it may shrink to.
struct FitRequest {
    std::string text;
    int pixelSize = 0;
    int minPixelSize = 0;
    bool bold = false;
    int width = 0;  // pixels

    friend auto operator<=>(const FitRequest&, const FitRequest&) = default;
};

struct FittedText {
    std::string text;
    int pixelSize = 0;
};

// The width in pixels of one line of text at a pixel size.
using MeasureLine = std::function<int(const std::string& line, int pixelSize)>;

// The largest size from the asked one down to the smallest at which every line fits the width; when
// even the smallest is too wide, the lines that still are are cut at a character and end in "…".
FittedText fitText(const FitRequest& request, const MeasureLine& measure);

}  // namespace keyfall::sdl
