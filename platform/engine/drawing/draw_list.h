#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/math.h"

namespace keyfall::engine {

// The icons fill the largest square that fits their box, centred. A spinner is an open ring of
// ring width pixels that its owner turns.
enum class Shape {
    Rect,
    RoundedRect,
    Ellipse,
    Image,
    Text,
    Star,
    Crown,
    Diamond,
    Note,
    Play,
    Pause,
    Spinner,
    Home,
    Music,
    Search,
    Gear,
    Back,
    Close,
    Mail,
    Keyboard,
    Stopwatch,
};
// How much of a shape is drawn when its fill amount is below 1: from the left, from the bottom, or
// clockwise from the top.
enum class FillMethod { Whole, Horizontal, Vertical, Radial };
enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

// The share of its size that a text too wide for its box shrinks to before it is cut short.
inline constexpr float defaultMinFontShare = 0.6f;

// One thing to draw, in screen pixels from the lower-left corner. The four corners are the
// shape's own lower-left, lower-right, upper-right and upper-left, so rotated shapes stay exact.
struct DrawCommand {
    Shape shape = Shape::Rect;
    std::array<Vec2, 4> corners;
    Color color;
    float cornerRadius = 0;  // pixels, for rounded rectangles
    float ringWidth = 0;     // pixels; an ellipse with a ring width is drawn as a ring, and a spinner this wide
    FillMethod fill = FillMethod::Whole;
    float fillAmount = 1;
    std::string image;   // path under the asset folder, for images
    std::string text;    // UTF-8, for text
    float fontSize = 0;  // pixels, for text
    // Pixels; above 0, a text that does not wrap shrinks to fit the box's width down to this size,
    // and past it is cut short with "…".
    float minFontSize = 0;
    bool bold = false;
    bool wrap = false;
    // For a line of text being edited: a caret before the byte at this offset.
    std::optional<std::size_t> caret;
    HorizontalAlign horizontalAlign = HorizontalAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    std::optional<Rect> clip;  // pixels; nothing outside is drawn
    int layer = 0;             // world objects 0, screen overlays above
    int order = 0;             // drawing order within a layer

    float width() const;
    float height() const;
    // Rotation of the shape's bottom edge, degrees counter-clockwise.
    float angle() const;
    Vec2 center() const;

    friend bool operator==(const DrawCommand&, const DrawCommand&) = default;
};

// Everything drawn in one frame, back to front once sorted.
struct DrawList {
    Color background = colors::white;
    std::vector<DrawCommand> commands;

    // Equal lists draw the same picture.
    friend bool operator==(const DrawList&, const DrawList&) = default;

    // Orders by layer, then order, keeping the hierarchy order of equals.
    void sort() {
        std::stable_sort(commands.begin(), commands.end(), [](const DrawCommand& a, const DrawCommand& b) {
            return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
        });
    }
};

// A rectangle given by its corners, as a command's corners.
std::array<Vec2, 4> cornersOf(Rect rect);

}  // namespace keyfall::engine
