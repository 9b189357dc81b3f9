#include "client/app/WindowIcon.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/image/Bitmap.h"

namespace tl {

namespace {

/// The icon is drawn at this many times its size without smoothing and then halved twice, which smooths its edges.
constexpr int32_t ICON_SUPERSAMPLING = 4;
constexpr int32_t ICON_CANVAS = WindowIcon::SIZE * ICON_SUPERSAMPLING;

// The logo's colours.
constexpr uint32_t ICON_INK = 0x1F3552;
constexpr uint32_t ICON_GRASS = 0x5CCB3A;
constexpr uint32_t ICON_SKY = 0x3FA9F5;
constexpr uint32_t ICON_CORAL = 0xFF6B57;
constexpr uint32_t ICON_SUN = 0xFFC93C;
constexpr uint32_t ICON_GRAPE = 0x9B6BFF;

// A cube's faces take their colour lightened (top), as it is (left) and darkened (right).
constexpr double ICON_TOP_SHADE = 1.25;
constexpr double ICON_LEFT_SHADE = 1.0;
constexpr double ICON_RIGHT_SHADE = 0.75;

/// The outline round each face, in canvas pixels.
constexpr double ICON_OUTLINE = 2.5 * ICON_SUPERSAMPLING;
constexpr double ICON_CUBE = 20 * ICON_SUPERSAMPLING;

struct IconPoint {
    double x;
    double y;
};
using IconFace = std::array<IconPoint, 4>;

struct IconCube {
    double x;
    double y;
    uint32_t colour;
};

// Three cubes below and two on top, in the order they are drawn: the upper ones cover the lower ones' tops.
constexpr double ICON_CUBES_LEFT = (ICON_CANVAS - 3 * ICON_CUBE) / 2;
constexpr double ICON_CUBES_TOP = (ICON_CANVAS - 1.5 * ICON_CUBE) / 2;
constexpr IconCube ICON_CUBES[] = {
    {ICON_CUBES_LEFT, ICON_CUBES_TOP + ICON_CUBE / 2, ICON_GRASS},
    {ICON_CUBES_LEFT + ICON_CUBE, ICON_CUBES_TOP + ICON_CUBE / 2, ICON_SKY},
    {ICON_CUBES_LEFT + 2 * ICON_CUBE, ICON_CUBES_TOP + ICON_CUBE / 2, ICON_CORAL},
    {ICON_CUBES_LEFT + ICON_CUBE / 2, ICON_CUBES_TOP, ICON_SUN},
    {ICON_CUBES_LEFT + 1.5 * ICON_CUBE, ICON_CUBES_TOP, ICON_GRAPE},
};

/// A colour darkened (factor below 1) or lightened towards white (factor above 1), opaque.
uint32_t ShadeIconColour(uint32_t rgb, double factor) {
    uint32_t shaded = 0xFF000000u;
    for (int shift : {16, 8, 0}) {
        const double channel = ((rgb >> shift) & 0xFFu) / 255.0;
        const double mixed = factor <= 1 ? channel * factor : channel + (1 - channel) * (factor - 1);
        shaded |= static_cast<uint32_t>(std::lround(std::clamp(mixed, 0.0, 1.0) * 255)) << shift;
    }
    return shaded;
}

/// The side of the line from `a` to `b` on which `p` lies, widened by `margin` pixels: at least 0 inside a face
/// whose corners turn clockwise on the screen.
double SideOfIconEdge(const IconPoint& a, const IconPoint& b, const IconPoint& p, double margin) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length = std::hypot(dx, dy);
    return (dx * (p.y - a.y) - dy * (p.x - a.x)) / length + margin;
}

/// Sets the pixels of a convex face, grown by `margin` pixels on every side (shrunk when negative).
void FillIconFace(Bitmap& canvas, const IconFace& face, double margin, uint32_t colour) {
    double left = face[0].x;
    double right = face[0].x;
    double top = face[0].y;
    double bottom = face[0].y;
    for (const IconPoint& corner : face) {
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
        top = std::min(top, corner.y);
        bottom = std::max(bottom, corner.y);
    }
    const int32_t firstX = std::max(0, static_cast<int32_t>(std::floor(left - margin)));
    const int32_t lastX = std::min(ICON_CANVAS - 1, static_cast<int32_t>(std::ceil(right + margin)));
    const int32_t firstY = std::max(0, static_cast<int32_t>(std::floor(top - margin)));
    const int32_t lastY = std::min(ICON_CANVAS - 1, static_cast<int32_t>(std::ceil(bottom + margin)));
    for (int32_t y = firstY; y <= lastY; ++y) {
        for (int32_t x = firstX; x <= lastX; ++x) {
            const IconPoint centre{x + 0.5, y + 0.5};
            bool inside = true;
            for (size_t corner = 0; corner < face.size() && inside; ++corner) {
                inside = SideOfIconEdge(face[corner], face[(corner + 1) % face.size()], centre, margin) >= 0;
            }
            if (inside) {
                canvas.setPixel32(x, y, colour);
            }
        }
    }
}

/// A voxel seen from above and the front, as the logo draws it: a light top, a face and a darker side, each
/// outlined in ink.
void DrawIconCube(Bitmap& canvas, const IconCube& cube) {
    const double x = cube.x;
    const double y = cube.y;
    const double half = ICON_CUBE / 2;
    const double quarter = ICON_CUBE / 4;
    const IconFace top{{{x, y + quarter}, {x + half, y}, {x + ICON_CUBE, y + quarter}, {x + half, y + half}}};
    const IconFace left{
        {{x, y + quarter}, {x + half, y + half}, {x + half, y + ICON_CUBE}, {x, y + ICON_CUBE - quarter}}};
    const IconFace right{{{x + half, y + half},
                          {x + ICON_CUBE, y + quarter},
                          {x + ICON_CUBE, y + ICON_CUBE - quarter},
                          {x + half, y + ICON_CUBE}}};
    const std::array<std::pair<const IconFace*, double>, 3> faces{
        {{&top, ICON_TOP_SHADE}, {&left, ICON_LEFT_SHADE}, {&right, ICON_RIGHT_SHADE}}};
    for (const auto& [face, shade] : faces) {
        FillIconFace(canvas, *face, ICON_OUTLINE / 2, 0xFF000000u | ICON_INK);
    }
    for (const auto& [face, shade] : faces) {
        FillIconFace(canvas, *face, -ICON_OUTLINE / 2, ShadeIconColour(cube.colour, shade));
    }
}

}  // namespace

Ref<Bitmap> WindowIcon::Draw() {
    Bitmap canvas(ICON_CANVAS, ICON_CANVAS);
    for (const IconCube& cube : ICON_CUBES) {
        DrawIconCube(canvas, cube);
    }
    Ref<Bitmap> picture = canvas.scaled(ICON_CANVAS / 2, ICON_CANVAS / 2);
    return picture->scaled(SIZE, SIZE);
}

}  // namespace tl
