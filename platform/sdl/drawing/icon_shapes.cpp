#include "platform/sdl/drawing/icon_shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace keyfall::sdl {

namespace {

using engine::Shape;
using engine::Vec2;

constexpr float pi = std::numbers::pi_v<float>;

// Icons are drawn on a unit square, y up, and scaled into their frame.
using Pieces = std::vector<Polygon>;

Vec2 polar(Vec2 centre, float radius, float angle) {
    return {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)};
}

Polygon box(float x0, float y0, float x1, float y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

// A bar of the given thickness from one point to another.
Polygon bar(Vec2 from, Vec2 to, float thickness) {
    Vec2 along = to - from;
    float length = std::hypot(along.x, along.y);
    Vec2 side = Vec2{-along.y, along.x} * (thickness * 0.5f / length);
    return {from - side, to - side, to + side, from + side};
}

// An ellipse turned by `tilt` radians, as one polygon.
Polygon tiltedEllipse(Vec2 centre, Vec2 radii, float tilt, int segments = 28) {
    Polygon points;
    float c = std::cos(tilt);
    float s = std::sin(tilt);
    for (int i = 0; i < segments; ++i) {
        float a = 2 * pi * static_cast<float>(i) / static_cast<float>(segments);
        Vec2 p{radii.x * std::cos(a), radii.y * std::sin(a)};
        points.push_back({centre.x + p.x * c - p.y * s, centre.y + p.x * s + p.y * c});
    }
    return points;
}

// A ring through the given angles (radians, counter-clockwise), as one quad between each two.
void appendRing(Pieces& pieces, Vec2 centre, float inner, float outer, const std::vector<float>& angles) {
    for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
        float a = angles[i];
        float b = angles[i + 1];
        pieces.push_back(
            {polar(centre, outer, a), polar(centre, outer, b), polar(centre, inner, b), polar(centre, inner, a)});
    }
}

std::vector<float> evenAngles(float from, float to, int segments) {
    std::vector<float> angles;
    for (int i = 0; i <= segments; ++i)
        angles.push_back(from + (to - from) * static_cast<float>(i) / static_cast<float>(segments));
    return angles;
}

float rightmost(const Polygon& polygon) {
    float x = polygon.front().x;
    for (Vec2 p : polygon) x = std::max(x, p.x);
    return x;
}

// A stem standing on a convex head between two columns, up to `top`: a bar from the head's highest
// point in the columns, and below it the slivers down to the head's outline, so nothing overlaps the head.
void appendStem(Pieces& pieces, const Polygon& head, float left, float right, float top) {
    Pieces slivers;
    float flat = -1;
    for (std::size_t i = 0; i < head.size(); ++i) {
        Vec2 a = head[i];
        Vec2 b = head[(i + 1) % head.size()];
        if (!(b.x < a.x)) continue;  // counter-clockwise, the upper outline runs right to left
        float from = std::min(a.x, right);
        float to = std::max(b.x, left);
        if (!(to < from)) continue;
        auto at = [&](float x) { return Vec2{x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)}; };
        slivers.push_back({at(from), at(to)});
        flat = std::max({flat, at(from).y, at(to).y});
    }
    for (Polygon& edge : slivers) {
        Vec2 r = edge[0];
        Vec2 l = edge[1];
        pieces.push_back({l, r, {r.x, flat}, {l.x, flat}});
    }
    pieces.push_back(box(left, flat, right, top));
}

Pieces star() {
    // A pentagon and its five points; the inner radius makes the classic five-pointed star.
    constexpr Vec2 centre{0.5f, 0.53f};
    constexpr float outer = 0.5f;
    constexpr float inner = outer * 0.382f;
    Polygon pentagon;
    Pieces pieces;
    for (int k = 0; k < 5; ++k) {
        float tip = pi / 2 + 2 * pi * static_cast<float>(k) / 5;
        pentagon.push_back(polar(centre, inner, tip + pi / 5));
        pieces.push_back(
            {polar(centre, inner, tip - pi / 5), polar(centre, outer, tip), polar(centre, inner, tip + pi / 5)});
    }
    pieces.push_back(pentagon);
    return pieces;
}

Pieces crown() {
    // A band, a gap, then the body with its three points, each topped by a ball.
    constexpr float bodyTop = 0.55f;
    constexpr float ball = 0.06f;
    return {box(0.1f, 0.1f, 0.9f, 0.24f),
            box(0.1f, 0.3f, 0.9f, bodyTop),
            {{0.1f, bodyTop}, {0.34f, bodyTop}, {0.1f, 0.82f}},
            {{0.34f, bodyTop}, {0.66f, bodyTop}, {0.5f, 0.86f}},
            {{0.66f, bodyTop}, {0.9f, bodyTop}, {0.9f, 0.82f}},
            tiltedEllipse({0.1f, 0.82f + ball}, {ball, ball}, 0, 12),
            tiltedEllipse({0.5f, 0.86f + ball}, {ball, ball}, 0, 12),
            tiltedEllipse({0.9f, 0.82f + ball}, {ball, ball}, 0, 12)};
}

Pieces diamond() {
    // A cut gem: three facets of the crown above the girdle, the pavilion below, with thin cuts between.
    constexpr float girdle = 0.62f;
    constexpr float cut = 0.04f;
    constexpr float top = 0.88f;
    return {{{0.04f, girdle + cut}, {0.3f, girdle + cut}, {0.36f, top}, {0.24f, top}},
            {{0.34f, girdle + cut}, {0.66f, girdle + cut}, {0.6f, top}, {0.4f, top}},
            {{0.7f, girdle + cut}, {0.96f, girdle + cut}, {0.76f, top}, {0.64f, top}},
            {{0.04f, girdle}, {0.96f, girdle}, {0.5f, 0.08f}}};
}

Pieces note() {
    Pieces pieces;
    Polygon head = tiltedEllipse({0.38f, 0.24f}, {0.2f, 0.14f}, 0.35f);
    float stemRight = rightmost(head);
    pieces.push_back(head);
    appendStem(pieces, head, stemRight - 0.08f, stemRight, 0.92f);
    // The flag hangs from the stem's top.
    pieces.push_back({{stemRight, 0.92f}, {stemRight, 0.74f}, {stemRight + 0.26f, 0.5f}, {stemRight + 0.26f, 0.66f}});
    return pieces;
}

Pieces music() {
    Pieces pieces;
    constexpr float stemWidth = 0.07f;
    constexpr float beam = 0.14f;
    Polygon left = tiltedEllipse({0.24f, 0.2f}, {0.16f, 0.112f}, 0.35f);
    Polygon right = tiltedEllipse({0.74f, 0.3f}, {0.16f, 0.112f}, 0.35f);
    float x1 = rightmost(left);
    float x2 = rightmost(right);
    // The beam's lower edge falls from the right stem's top to the left one's.
    Vec2 lowLeft{x1 - stemWidth, 0.76f};
    Vec2 lowRight{x2, 0.86f};
    auto beamAt = [&](float x) {
        return lowLeft.y + (lowRight.y - lowLeft.y) * (x - lowLeft.x) / (lowRight.x - lowLeft.x);
    };
    pieces.push_back(left);
    pieces.push_back(right);
    // Each stem's top follows the beam's slope.
    for (auto [head, x] : {std::pair{&left, x1}, std::pair{&right, x2}}) {
        appendStem(pieces, *head, x - stemWidth, x, 1);
        Polygon& bar = pieces.back();
        bar[2].y = beamAt(x);
        bar[3].y = beamAt(x - stemWidth);
    }
    pieces.push_back({lowLeft, lowRight, {lowRight.x, lowRight.y + beam}, {lowLeft.x, lowLeft.y + beam}});
    return pieces;
}

Pieces play() { return {{{0.12f, 0.0f}, {0.98f, 0.5f}, {0.12f, 1.0f}}}; }

Pieces pause() { return {box(0.16f, 0.04f, 0.4f, 0.96f), box(0.6f, 0.04f, 0.84f, 0.96f)}; }

Pieces home() {
    // A roof over walls with a door.
    constexpr float eaves = 0.52f;
    constexpr float doorTop = 0.32f;
    return {{{0.0f, eaves}, {1.0f, eaves}, {0.5f, 0.98f}},
            box(0.14f, 0.02f, 0.4f, eaves),
            box(0.6f, 0.02f, 0.86f, eaves),
            box(0.4f, doorTop, 0.6f, eaves)};
}

Pieces search() {
    // A lens and its handle, which starts where the lens's rim ends.
    constexpr Vec2 centre{0.4f, 0.6f};
    constexpr float outer = 0.36f;
    Pieces pieces;
    appendRing(pieces, centre, outer - 0.1f, outer, evenAngles(0, 2 * pi, 40));
    Vec2 direction{std::sqrt(0.5f), -std::sqrt(0.5f)};
    pieces.push_back(bar(centre + direction * outer, centre + direction * 0.76f, 0.14f));
    return pieces;
}

Pieces gear() {
    // A ring with eight teeth standing on its rim; under each tooth the rim is one straight edge, the tooth's foot.
    constexpr Vec2 centre{0.5f, 0.5f};
    constexpr float hole = 0.14f;
    constexpr float rim = 0.36f;
    constexpr int teeth = 8;
    constexpr float foot = 0.2f;
    constexpr float tip = 0.13f;
    constexpr int between = 4;
    std::vector<float> angles;
    Pieces pieces;
    for (int k = 0; k < teeth; ++k) {
        float a = 2 * pi * static_cast<float>(k) / teeth;
        float next = 2 * pi * static_cast<float>(k + 1) / teeth;
        std::vector<float> gap = evenAngles(a + foot, next - foot, between);
        angles.push_back(a - foot);
        angles.insert(angles.end(), gap.begin(), gap.end());
        pieces.push_back({polar(centre, rim, a - foot), polar(centre, 0.5f, a - tip), polar(centre, 0.5f, a + tip),
                          polar(centre, rim, a + foot)});
    }
    angles.push_back(angles.front() + 2 * pi);
    appendRing(pieces, centre, hole, rim, angles);
    return pieces;
}

Pieces back() {
    // Two arms meeting at the point on the left.
    return {{{0.16f, 0.5f}, {0.46f, 0.5f}, {0.82f, 0.86f}, {0.64f, 1.0f}},
            {{0.16f, 0.5f}, {0.64f, 0.0f}, {0.82f, 0.14f}, {0.46f, 0.5f}}};
}

Pieces close() {
    // One whole diagonal; the other in two halves that stop at its sides.
    constexpr float thickness = 0.18f;
    constexpr Vec2 centre{0.5f, 0.5f};
    Vec2 toUpperLeft = Vec2{-1, 1} * std::sqrt(0.5f);
    return {bar({0.08f, 0.08f}, {0.92f, 0.92f}, thickness),
            bar(centre + toUpperLeft * (thickness * 0.5f), {0.08f, 0.92f}, thickness),
            bar(centre - toUpperLeft * (thickness * 0.5f), {0.92f, 0.08f}, thickness)};
}

Pieces mail() {
    // An envelope: its flap a triangle from the top corners down to the middle, a thin gap along the
    // flap's edges, and below it the body in two halves that meet under the flap's point.
    constexpr float left = 0.04f;
    constexpr float right = 0.96f;
    constexpr float bottom = 0.16f;
    constexpr float top = 0.84f;
    constexpr float point = 0.46f;
    constexpr float gap = 0.08f;  // straight down; across the flap's edge it is about 0.06
    return {{{left, top}, {0.5f, point}, {right, top}},
            {{left, bottom}, {0.5f, bottom}, {0.5f, point - gap}, {left, top - gap}},
            {{0.5f, bottom}, {right, bottom}, {right, top - gap}, {0.5f, point - gap}}};
}

Pieces keyboard() {
    // A frame around three rows of keys: five in each of the upper rows, and a space bar between two keys.
    constexpr float left = 0.02f;
    constexpr float right = 0.98f;
    constexpr float bottom = 0.18f;
    constexpr float top = 0.82f;
    constexpr float frame = 0.07f;
    constexpr float gap = 0.045f;
    constexpr int columns = 5;
    constexpr int rows = 3;
    Pieces pieces{box(left, bottom, right, bottom + frame), box(left, top - frame, right, top),
                  box(left, bottom + frame, left + frame, top - frame),
                  box(right - frame, bottom + frame, right, top - frame)};
    const float x0 = left + frame + gap;
    const float y0 = bottom + frame + gap;
    const float keyWidth = (right - left - 2 * frame - (columns + 1) * gap) / columns;
    const float keyHeight = (top - bottom - 2 * frame - (rows + 1) * gap) / rows;
    auto key = [&](int row, int from, int to) {
        float y = y0 + static_cast<float>(row) * (keyHeight + gap);
        return box(x0 + static_cast<float>(from) * (keyWidth + gap), y,
                   x0 + static_cast<float>(to + 1) * (keyWidth + gap) - gap, y + keyHeight);
    };
    pieces.push_back(key(0, 0, 0));
    pieces.push_back(key(0, 1, columns - 2));
    pieces.push_back(key(0, columns - 1, columns - 1));
    for (int row = 1; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) pieces.push_back(key(row, column, column));
    }
    return pieces;
}

Pieces stopwatch() {
    // A round face with one hand at twelve, and the button standing apart above it.
    constexpr Vec2 centre{0.5f, 0.44f};
    constexpr float outer = 0.42f;
    Pieces pieces;
    appendRing(pieces, centre, outer - 0.09f, outer, evenAngles(0, 2 * pi, 40));
    pieces.push_back(box(0.455f, centre.y - 0.045f, 0.545f, centre.y + 0.25f));
    pieces.push_back(box(0.4f, 0.9f, 0.6f, 0.99f));
    return pieces;
}

Pieces designed(Shape shape) {
    switch (shape) {
        case Shape::Star: return star();
        case Shape::Crown: return crown();
        case Shape::Diamond: return diamond();
        case Shape::Note: return note();
        case Shape::Music: return music();
        case Shape::Play: return play();
        case Shape::Pause: return pause();
        case Shape::Home: return home();
        case Shape::Search: return search();
        case Shape::Gear: return gear();
        case Shape::Back: return back();
        case Shape::Close: return close();
        case Shape::Mail: return mail();
        case Shape::Keyboard: return keyboard();
        case Shape::Stopwatch: return stopwatch();
        default: return {};
    }
}

// An open ring of three quarters, from the top clockwise, as wide as the box allows.
Pieces spinner(const IconFrame& frame, float ringWidth) {
    float outer = frame.width * 0.5f;
    float width = ringWidth > 0 ? std::min(ringWidth, outer) : outer * 0.2f;
    Vec2 centre{frame.origin.x + outer, frame.origin.y + outer};
    int segments = std::clamp(static_cast<int>(std::ceil(outer * 1.5f * pi / 3)), 12, 192);
    Pieces pieces;
    appendRing(pieces, centre, outer - width, outer, evenAngles(pi / 2, -pi, segments));
    return pieces;
}

}  // namespace

bool isIcon(Shape shape) {
    switch (shape) {
        case Shape::Rect:
        case Shape::RoundedRect:
        case Shape::Ellipse:
        case Shape::Image:
        case Shape::Text: return false;
        default: return true;
    }
}

IconFrame iconFrame(Shape, float boxWidth, float boxHeight) {
    float side = std::min(boxWidth, boxHeight);
    return {{(boxWidth - side) * 0.5f, (boxHeight - side) * 0.5f}, side, side};
}

std::vector<Polygon> iconPieces(Shape shape, float boxWidth, float boxHeight, float ringWidth) {
    IconFrame frame = iconFrame(shape, boxWidth, boxHeight);
    if (shape == Shape::Spinner) return spinner(frame, ringWidth);
    Pieces pieces = designed(shape);
    for (Polygon& piece : pieces) {
        for (Vec2& p : piece) p = frame.origin + p * frame.width;
    }
    return pieces;
}

}  // namespace keyfall::sdl
