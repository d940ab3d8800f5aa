#include "platform/sdl/drawing/tessellation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/sdl/drawing/icon_shapes.h"

namespace keyfall::sdl {

namespace {

using engine::DrawCommand;
using engine::FillMethod;
using engine::Shape;
using engine::Vec2;

constexpr float pi = std::numbers::pi_v<float>;
// Curves are cut into straight pieces about this many pixels long.
constexpr float segmentLength = 3;

float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

// Keeps the points p with dot(normal, p) <= offset.
struct HalfPlane {
    Vec2 normal;
    float offset;
};
// The intersection of its half-planes; none means everything.
using Region = std::vector<HalfPlane>;

// The command's box as a frame: the box's own pixels to draw-list pixels, so rotated and skewed
// boxes keep their shape.
struct BoxFrame {
    Vec2 origin;
    Vec2 xAxis;
    Vec2 yAxis;
    float width;
    float height;

    BoxFrame(Vec2 origin, Vec2 xAxis, Vec2 yAxis, float width, float height)
        : origin(origin), xAxis(xAxis), yAxis(yAxis), width(width), height(height) {}
    explicit BoxFrame(const DrawCommand& command)
        : origin(command.corners[0]), width(command.width()), height(command.height()) {
        xAxis = width > 0 ? (command.corners[1] - origin) * (1 / width) : Vec2{};
        yAxis = height > 0 ? (command.corners[3] - origin) * (1 / height) : Vec2{};
    }
    bool empty() const { return !(width > 0 && height > 0); }
    bool upright() const {
        constexpr float tolerance = 1e-4f;
        return std::fabs(xAxis.x - 1) < tolerance && std::fabs(xAxis.y) < tolerance && std::fabs(yAxis.x) < tolerance &&
               std::fabs(yAxis.y - 1) < tolerance;
    }
    Vec2 toScreen(Vec2 local) const { return origin + xAxis * local.x + yAxis * local.y; }
    Vec2 uv(Vec2 local) const { return {local.x / width, 1 - local.y / height}; }
};

int segmentsFor(float radius, float angle, int fewest, int most) {
    return std::clamp(static_cast<int>(std::ceil(radius * angle / segmentLength)), fewest, most);
}

// Points on an elliptic arc from one angle to another (radians, counter-clockwise from +x), both ends included.
void appendArc(Polygon& points, Vec2 centre, Vec2 radii, float from, float to, int segments) {
    for (int i = 0; i <= segments; ++i) {
        float a = from + (to - from) * static_cast<float>(i) / static_cast<float>(segments);
        points.push_back({centre.x + radii.x * std::cos(a), centre.y + radii.y * std::sin(a)});
    }
}

Polygon ellipse(Vec2 centre, Vec2 radii, int segments) {
    Polygon points;
    appendArc(points, centre, radii, 0, 2 * pi, segments);
    points.pop_back();
    return points;
}

Polygon roundedRect(float w, float h, float radius) {
    float r = std::min(radius, std::min(w, h) * 0.5f);
    if (!(r > 0)) return {{0, 0}, {w, 0}, {w, h}, {0, h}};
    int segments = segmentsFor(r, pi / 2, 2, 32);
    Polygon points;
    appendArc(points, {w - r, r}, {r, r}, -pi / 2, 0, segments);
    appendArc(points, {w - r, h - r}, {r, r}, 0, pi / 2, segments);
    appendArc(points, {r, h - r}, {r, r}, pi / 2, pi, segments);
    appendArc(points, {r, r}, {r, r}, pi, 3 * pi / 2, segments);
    return points;
}

// The shape as convex pieces: one polygon, or the quads of a ring.
std::vector<Polygon> pieces(const DrawCommand& command, float w, float h) {
    switch (command.shape) {
        case Shape::Rect:
        case Shape::Image: return {{{0, 0}, {w, 0}, {w, h}, {0, h}}};
        case Shape::RoundedRect: return {roundedRect(w, h, command.cornerRadius)};
        case Shape::Ellipse: {
            Vec2 centre{w * 0.5f, h * 0.5f};
            Vec2 outer{w * 0.5f, h * 0.5f};
            int segments = segmentsFor(std::max(outer.x, outer.y), 2 * pi, 24, 256);
            float ring = command.ringWidth;
            if (!(ring > 0) || ring >= std::min(outer.x, outer.y)) return {ellipse(centre, outer, segments)};
            Polygon out = ellipse(centre, outer, segments);
            Polygon in = ellipse(centre, {outer.x - ring, outer.y - ring}, segments);
            std::vector<Polygon> quads;
            for (std::size_t i = 0; i < out.size(); ++i) {
                std::size_t next = (i + 1) % out.size();
                quads.push_back({out[i], out[next], in[next], in[i]});
            }
            return quads;
        }
        case Shape::Text: return {};
        case Shape::Star:
        case Shape::Crown:
        case Shape::Diamond:
        case Shape::Note:
        case Shape::Play:
        case Shape::Pause:
        case Shape::Spinner:
        case Shape::Home:
        case Shape::Music:
        case Shape::Search:
        case Shape::Gear:
        case Shape::Back:
        case Shape::Close:
        case Shape::Mail:
        case Shape::Keyboard:
        case Shape::Stopwatch: return iconPieces(command.shape, w, h, command.ringWidth);
    }
    return {};
}

// The part of an area of the box that a partial fill keeps, as convex regions that only touch at their edges.
std::vector<Region> fillRegions(const DrawCommand& command, Vec2 origin, float w, float h) {
    float amount = command.fillAmount;
    if (command.fill == FillMethod::Whole || amount >= 1) return {Region{}};
    if (!(amount > 0)) return {};
    switch (command.fill) {
        case FillMethod::Horizontal: return {{HalfPlane{{1, 0}, origin.x + amount * w}}};
        case FillMethod::Vertical: return {{HalfPlane{{0, 1}, origin.y + amount * h}}};
        case FillMethod::Radial: {
            // Clockwise from the top, in wedges of at most a quarter turn so that each is convex.
            Vec2 centre{origin.x + w * 0.5f, origin.y + h * 0.5f};
            float sweep = amount * 2 * pi;
            int wedges = static_cast<int>(std::ceil(sweep / (pi / 2)));
            std::vector<Region> regions;
            for (int i = 0; i < wedges; ++i) {
                float from = sweep * static_cast<float>(i) / static_cast<float>(wedges);
                float to = sweep * static_cast<float>(i + 1) / static_cast<float>(wedges);
                Vec2 start{std::sin(from), std::cos(from)};
                Vec2 end{std::sin(to), std::cos(to)};
                Vec2 afterStart{-start.y, start.x};  // keeps points clockwise of the start ray
                Vec2 beforeEnd{end.y, -end.x};       // keeps points counter-clockwise of the end ray
                regions.push_back({{afterStart, dot(afterStart, centre)}, {beforeEnd, dot(beforeEnd, centre)}});
            }
            return regions;
        }
        case FillMethod::Whole: break;
    }
    return {Region{}};
}

// Sutherland–Hodgman against one half-plane; a convex polygon stays convex.
Polygon clip(const Polygon& polygon, HalfPlane plane) {
    Polygon kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        Vec2 a = polygon[i];
        Vec2 b = polygon[(i + 1) % polygon.size()];
        float da = dot(plane.normal, a) - plane.offset;
        float db = dot(plane.normal, b) - plane.offset;
        if (da <= 0) kept.push_back(a);
        if ((da < 0 && db > 0) || (da > 0 && db < 0)) kept.push_back(a + (b - a) * (da / (da - db)));
    }
    return kept;
}

// Cuts a convex polygon into triangles that stay broad: each pass cuts off every other corner, so the
// thin triangles hug the outline and a few large ones fill the inside. A fan from one corner would lay
// long slivers across the whole shape, which a rasteriser pays for along every edge.
void appendTriangles(Mesh& mesh, const BoxFrame& frame, const Polygon& polygon) {
    if (polygon.size() < 3) return;
    std::vector<int> ring;
    for (Vec2 p : polygon) {
        ring.push_back(static_cast<int>(mesh.points.size()));
        mesh.points.push_back(frame.toScreen(p));
        mesh.uvs.push_back(frame.uv(p));
    }
    std::vector<int> kept;
    while (ring.size() >= 3) {
        kept.clear();
        for (std::size_t i = 0; i < ring.size(); i += 2) {
            kept.push_back(ring[i]);
            if (i + 2 < ring.size()) {
                mesh.indices.insert(mesh.indices.end(), {ring[i], ring[i + 1], ring[i + 2]});
            } else if (i + 1 < ring.size()) {
                // The corner that closes the ring, named from its first point as a fan names a quad's second
                // half, which SDL's software renderer draws as a plain rectangle.
                mesh.indices.insert(mesh.indices.end(), {ring[0], ring[i], ring[i + 1]});
            }
        }
        ring.swap(kept);
    }
}

}  // namespace

ShapeKey shapeKeyOf(const DrawCommand& command) {
    return {command.shape,     command.width(), command.height(),  command.cornerRadius,
            command.ringWidth, command.fill,    command.fillAmount};
}

Mesh shapeMesh(const ShapeKey& key) {
    Mesh mesh;
    if (!(key.width > 0 && key.height > 0)) return mesh;
    DrawCommand shape;
    shape.shape = key.shape;
    shape.cornerRadius = key.cornerRadius;
    shape.ringWidth = key.ringWidth;
    shape.fill = key.fill;
    shape.fillAmount = key.fillAmount;
    const BoxFrame own{{0, 0}, {1, 0}, {0, 1}, key.width, key.height};
    std::vector<Polygon> outline = pieces(shape, key.width, key.height);
    // An icon fills from the edges of its own square rather than of its box.
    IconFrame area{{0, 0}, key.width, key.height};
    if (isIcon(key.shape)) area = iconFrame(key.shape, key.width, key.height);
    for (const Region& region : fillRegions(shape, area.origin, area.width, area.height)) {
        for (Polygon piece : outline) {
            for (HalfPlane plane : region) piece = clip(piece, plane);
            appendTriangles(mesh, own, piece);
        }
    }
    return mesh;
}

void placeOnBox(const Mesh& shape, const DrawCommand& command, Mesh& placed) {
    const BoxFrame frame(command);
    placed.points.clear();
    for (Vec2 p : shape.points) placed.points.push_back(frame.toScreen(p));
    placed.uvs = shape.uvs;
    placed.indices = shape.indices;
}

Mesh tessellate(const DrawCommand& command) {
    Mesh placed;
    placeOnBox(shapeMesh(shapeKeyOf(command)), command, placed);
    return placed;
}

Mesh textQuad(const DrawCommand& command, Vec2 textSize) {
    BoxFrame frame(command);
    float x = 0;
    float y = 0;
    switch (command.horizontalAlign) {
        case engine::HorizontalAlign::Left: x = 0; break;
        case engine::HorizontalAlign::Center: x = (frame.width - textSize.x) * 0.5f; break;
        case engine::HorizontalAlign::Right: x = frame.width - textSize.x; break;
    }
    switch (command.verticalAlign) {
        case engine::VerticalAlign::Top: y = frame.height - textSize.y; break;
        case engine::VerticalAlign::Middle: y = (frame.height - textSize.y) * 0.5f; break;
        case engine::VerticalAlign::Bottom: y = 0; break;
    }
    Mesh mesh;
    if (frame.upright()) {
        Vec2 lowerLeft = frame.toScreen({x, y});
        frame.origin = {std::round(lowerLeft.x), std::round(lowerLeft.y)};
        x = 0;
        y = 0;
    }
    Polygon quad{{x, y}, {x + textSize.x, y}, {x + textSize.x, y + textSize.y}, {x, y + textSize.y}};
    for (Vec2 p : quad) mesh.points.push_back(frame.toScreen(p));
    mesh.uvs = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    mesh.indices = {0, 1, 2, 0, 2, 3};
    return mesh;
}

}  // namespace keyfall::sdl
