#include "platform/sdl/text/text_fit.h"

#include <algorithm>
#include <sstream>
#include <string_view>
#include <vector>

#include "platform/engine/ui/widgets/utf8.h"

namespace keyfall::sdl {

namespace {

constexpr std::string_view ellipsis = "\xE2\x80\xA6";

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    if (lines.empty()) lines.emplace_back();
    return lines;
}

int widest(const std::vector<std::string>& lines, int pixelSize, const MeasureLine& measure) {
    int width = 0;
    for (const std::string& line : lines) width = std::max(width, measure(line, pixelSize));
    return width;
}

// The most characters of the line that fit with the ellipsis after them, found by halving.
std::string cut(const std::string& line, int pixelSize, int width, const MeasureLine& measure) {
    std::vector<std::string_view> characters = ui::codePoints(line);
    auto prefix = [&](std::size_t count) {
        std::string text;
        for (std::size_t i = 0; i < count; ++i) text += characters[i];
        return text;
    };
    std::size_t low = 0;  // always fits, as the ellipsis alone is shown however narrow the box
    std::size_t high = characters.size();
    while (low < high) {
        std::size_t middle = (low + high + 1) / 2;
        if (measure(prefix(middle) + std::string(ellipsis), pixelSize) <= width) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    std::string kept = prefix(low);
    // A cut after a space would leave a gap before the ellipsis.
    while (!kept.empty() && kept.back() == ' ') kept.pop_back();
    return kept + std::string(ellipsis);
}

}  // namespace

FittedText fitText(const FitRequest& request, const MeasureLine& measure) {
    std::vector<std::string> lines = linesOf(request.text);
    int smallest = std::clamp(request.minPixelSize, 1, std::max(1, request.pixelSize));
    int size = std::max(1, request.pixelSize);
    int width = widest(lines, size, measure);
    if (width <= request.width) return {request.text, size};
    // Widths grow about in step with the size: start from that guess and step down until it fits.
    size = std::clamp(request.width * size / std::max(1, width), smallest, size);
    while (size > smallest && widest(lines, size, measure) > request.width) --size;
    while (size < request.pixelSize && widest(lines, size + 1, measure) <= request.width) ++size;
    if (widest(lines, size, measure) <= request.width) return {request.text, size};

    std::string fitted;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) fitted += '\n';
        fitted += measure(lines[i], size) <= request.width ? lines[i] : cut(lines[i], size, request.width, measure);
    }
    return {fitted, size};
}

}  // namespace keyfall::sdl
