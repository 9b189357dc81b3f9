/*
 * Turns vector shapes into plain geometry in two forms: `triangles` takes three points per
 * triangle, `bands` takes four points per quad as one edge followed by the opposite edge. Fill and
 * Stroke collect points call by call and invalidate themselves on each change, while NGon, Plane
 * and RoundedRectangle derive their geometry from the sizes given at construction. Fills go
 * through ear clipping, strokes become one separate quad per segment, and the texture coordinate
 * methods map a shape's own extent to 0..1. CurveUtil is independent of these types and flattens
 * curves into x, y lists by recursive halving.
 */
#include "plovettecustom/display/graphics/Primitives.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "plovettecustom/errors/PlovetteErrors.h"

namespace tl {

namespace {

// Each quarter circle is cut into 8 steps of 11.25 degrees, which gives 9 points per rounded
// corner.
constexpr int32_t ROUNDED_CORNER_SEGMENTS = 8;
// Halving stops here even if the error is still too large, so one curve yields at most 2^16 =
// 65536 segments. It also ends the recursion for NaN coordinates, whose comparison with the error
// is never true.
constexpr int32_t CURVE_MAX_DEPTH = 16;

// Signed area by the shoelace formula; the sign tells the winding. The square (0,0), (1,0), (1,1),
// (0,1) gives +1, and the same points in reverse give -1.
double PathArea(const std::vector<Point>& path) {
    double area = 0;
    for (size_t index = 0; index < path.size(); ++index) {
        const Point& a = path[index];
        const Point& b = path[(index + 1) % path.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area / 2;
}

// Tells whether no other ring vertex lies strictly inside the candidate ear. `previous`, `current`
// and `next` are positions in `ring`, not in `path`. The test expects positive winding, and points
// exactly on an edge do not block the ear.
bool EarContainsNone(const std::vector<Point>& path, const std::vector<size_t>& ring, size_t previous, size_t current,
                     size_t next) {
    const Point& a = path[ring[previous]];
    const Point& b = path[ring[current]];
    const Point& c = path[ring[next]];
    for (size_t index = 0; index < ring.size(); ++index) {
        if (index == previous || index == current || index == next) {
            continue;
        }
        const Point& p = path[ring[index]];
        const double d1 = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        const double d2 = (c.x - b.x) * (p.y - b.y) - (c.y - b.y) * (p.x - b.x);
        const double d3 = (a.x - c.x) * (p.y - c.y) - (a.y - c.y) * (p.x - c.x);
        if (d1 > 0 && d2 > 0 && d3 > 0) {
            return false;
        }
    }
    return true;
}

/// Ear clipping of one simple polygon of either winding; a polygon that has no ear left (it crosses itself) is
/// finished as a fan.
void TriangulatePath(const std::vector<Point>& path, std::vector<Point>& triangles) {
    if (path.size() < 3) {
        return;
    }
    std::vector<size_t> ring(path.size());
    for (size_t index = 0; index < ring.size(); ++index) {
        ring[index] = index;
    }
    // Clipping below takes a positive turn for a convex corner, which holds only for positive
    // winding, so the ring is reversed instead of the caller's path.
    if (PathArea(path) < 0) {
        std::reverse(ring.begin(), ring.end());
    }
    // Bounds the search for rings without an ear: a ring of 5 points gets at most 25 tries before
    // the loop gives up.
    size_t guard = ring.size() * ring.size();
    size_t current = 0;
    while (ring.size() > 3 && guard-- > 0) {
        const size_t previous = (current + ring.size() - 1) % ring.size();
        const size_t next = (current + 1) % ring.size();
        const Point& a = path[ring[previous]];
        const Point& b = path[ring[current]];
        const Point& c = path[ring[next]];
        // Twice the signed area of the corner a, b, c. It is 0 for points on one line and negative
        // for a reflex corner; neither is cut off.
        const double turn = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        if (turn > 0 && EarContainsNone(path, ring, previous, current, next)) {
            triangles.insert(triangles.end(), {a, b, c});
            ring.erase(ring.begin() + static_cast<ptrdiff_t>(current));
            // After the erase the same position holds the following vertex; only removing the last
            // one needs the wrap to 0.
            current = current % ring.size();
            continue;
        }
        current = (current + 1) % ring.size();
    }
    // With three vertices left this emits the one closing triangle; a longer rest comes out as a
    // fan around ring[0].
    for (size_t index = 1; index + 1 < ring.size(); ++index) {
        triangles.insert(triangles.end(), {path[ring[0]], path[ring[index]], path[ring[index + 1]]});
    }
}

void QuadraticPoints(double x0, double y0, double x1, double y1, double x2, double y2, double error, int32_t depth,
                     std::vector<double>& out) {
    // The distance of the control point from the chord bounds how far the curve strays from it.
    const double dx = x2 - x0;
    const double dy = y2 - y0;
    const double length = std::hypot(dx, dy);
    // A quadratic curve strays from its chord by at most half the control point's distance. From
    // (0,0) over (50,40) to (100,0) that is 20, so an error of 0.75 forces a split. A chord of
    // length 0 has no direction, so the distance from the start is used.
    const double deviation =
        length > 0 ? std::abs((x1 - x0) * dy - (y1 - y0) * dx) / length / 2 : std::hypot(x1 - x0, y1 - y0) / 2;
    if (deviation <= error || depth >= CURVE_MAX_DEPTH) {
        // Only the end point is written. The start is already in the list, so neighbouring pieces
        // share their joint without doubling it.
        out.insert(out.end(), {x2, y2});
        return;
    }
    // De Casteljau's construction at the middle: (mx, my) lies on the curve and ends the first
    // half as well as starting the second.
    const double ax = (x0 + x1) / 2;
    const double ay = (y0 + y1) / 2;
    const double bx = (x1 + x2) / 2;
    const double by = (y1 + y2) / 2;
    const double mx = (ax + bx) / 2;
    const double my = (ay + by) / 2;
    // The first half has to run before the second, because the points are appended in drawing
    // order.
    QuadraticPoints(x0, y0, ax, ay, mx, my, error, depth + 1, out);
    QuadraticPoints(mx, my, bx, by, x2, y2, error, depth + 1, out);
}

void CubicPoints(double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3, double error,
                 int32_t depth, std::vector<double>& out) {
    const double dx = x3 - x0;
    const double dy = y3 - y0;
    const double length = std::hypot(dx, dy);
    const auto away = [&](double px, double py) {
        return length > 0 ? std::abs((px - x0) * dy - (py - y0) * dx) / length : std::hypot(px - x0, py - y0);
    };
    // The two control points together weigh at most 3/4 at any place on a cubic, so two controls
    // 10 away from the chord bound the deviation by 7.5.
    const double deviation = std::max(away(x1, y1), away(x2, y2)) * 0.75;
    if (deviation <= error || depth >= CURVE_MAX_DEPTH) {
        out.insert(out.end(), {x3, y3});
        return;
    }
    const double ax = (x0 + x1) / 2;
    const double ay = (y0 + y1) / 2;
    const double bx = (x1 + x2) / 2;
    const double by = (y1 + y2) / 2;
    const double cx = (x2 + x3) / 2;
    const double cy = (y2 + y3) / 2;
    const double abx = (ax + bx) / 2;
    const double aby = (ay + by) / 2;
    const double bcx = (bx + cx) / 2;
    const double bcy = (by + cy) / 2;
    const double mx = (abx + bcx) / 2;
    const double my = (aby + bcy) / 2;
    CubicPoints(x0, y0, ax, ay, abx, aby, mx, my, error, depth + 1, out);
    CubicPoints(mx, my, bcx, bcy, cx, cy, x3, y3, error, depth + 1, out);
}

}  // namespace

// Relies on `mPaths` holding at least one path, which its initial single empty path guarantees.
void Fill::addVertex(double x, double y) {
    mPaths.back().push_back({x, y});
    ++mNumVertices;
    invalidate();
}

void Fill::addDegenerates(double x, double y) {
    // A path that is still empty is reused, so a fill that opens with this call gets no empty
    // first sub-path.
    if (!mPaths.back().empty()) {
        mPaths.emplace_back();
    }
    addVertex(x, y);
}

// Sub-paths are added on top of each other, so an inner path does not cut a hole. Paths of fewer
// than three points add nothing.
void Fill::buildGeometry(std::vector<Point>& triangles, std::vector<Point>&) {
    for (const std::vector<Point>& path : mPaths) {
        TriangulatePath(path, triangles);
    }
}

// The thickness is stored with the point and applies to the segment that ends there.
void Stroke::lineTo(double x, double y, double thickness) {
    mPoints.push_back({{x, y}, thickness, false});
    ++mNumVertices;
    invalidate();
}

// A jump is not counted in `mNumVertices`, since it marks a break and not a drawn point.
void Stroke::addDegenerates(double x, double y) {
    mPoints.push_back({{x, y}, 0, true});
    invalidate();
}

void Stroke::buildGeometry(std::vector<Point>&, std::vector<Point>& bands) {
    for (size_t index = 1; index < mPoints.size(); ++index) {
        const StrokePoint& from = mPoints[index - 1];
        const StrokePoint& to = mPoints[index];
        // A jump point breaks the line on both of its sides, so a visible segment needs two
        // `lineTo` points in a row. Points A, jump B, B, C draw only B to C.
        if (to.jump || from.jump) {
            continue;
        }
        const double dx = to.position.x - from.position.x;
        const double dy = to.position.y - from.position.y;
        const double length = std::hypot(dx, dy);
        // Two equal points have no direction, and the division by the length below would fail.
        if (length == 0) {
            continue;
        }
        // The normal is scaled to half the thickness. From (0,0) to (10,0) with thickness 4 the
        // edges lie at y = 2 and y = -2. Segments get no joins between them.
        const double half = to.thickness / 2;
        const double nx = -dy / length * half;
        const double ny = dx / length * half;
        bands.insert(bands.end(),
                     {Point{from.position.x + nx, from.position.y + ny}, Point{to.position.x + nx, to.position.y + ny},
                      Point{from.position.x - nx, from.position.y - ny},
                      Point{to.position.x - nx, to.position.y - ny}});
    }
}

// Fewer than 3 sides enclose no area, so the count is raised to 3.
NGon::NGon(double radius, int32_t numSides) : mRadius(radius), mNumSides(std::max(numSides, 3)) {}

// A fan around the origin whose first corner lies on the positive x axis. Radius 10 with 4 sides
// has its corners at (10,0), (0,10), (-10,0) and (0,-10).
void NGon::buildGeometry(std::vector<Point>& triangles, std::vector<Point>&) {
    const double step = 2 * std::numbers::pi / mNumSides;
    for (int32_t side = 0; side < mNumSides; ++side) {
        const double from = side * step;
        const double to = (side + 1) * step;
        triangles.insert(triangles.end(), {Point{0, 0}, Point{std::cos(from) * mRadius, std::sin(from) * mRadius},
                                           Point{std::cos(to) * mRadius, std::sin(to) * mRadius}});
    }
}

// Shifts -radius..radius to 0..1, so the centre maps to (0.5, 0.5). A radius of 0 or less gets a
// default point instead of a division by zero.
Point NGon::texCoordsOf(const Point& point) const {
    const double diameter = 2 * mRadius;
    return diameter > 0 ? Point{(point.x + mRadius) / diameter, (point.y + mRadius) / diameter} : Point{};
}

Plane::Plane(double width, double height) : mWidth(width), mHeight(height) {}

// The top edge comes first, then the bottom edge, both left to right; this matches the point order
// of the stroke bands.
void Plane::buildGeometry(std::vector<Point>&, std::vector<Point>& bands) {
    bands.insert(bands.end(), {Point{0, 0}, Point{mWidth, 0}, Point{0, mHeight}, Point{mWidth, mHeight}});
}

// A side of length 0 maps to coordinate 0 instead of dividing by it.
Point Plane::texCoordsOf(const Point& point) const {
    return {mWidth != 0 ? point.x / mWidth : 0, mHeight != 0 ? point.y / mHeight : 0};
}

RoundedRectangle::RoundedRectangle(double width, double height, double topLeftRadius, double topRightRadius,
                                   double bottomLeftRadius, double bottomRightRadius)
    : mWidth(width), mHeight(height), mRadii{topLeftRadius, topRightRadius, bottomRightRadius, bottomLeftRadius} {}

// Yields between 4 points, with no rounded corner, and 36 points, with four. The first point is
// not repeated at the end.
std::vector<Point> RoundedRectangle::outline() const {
    // Corners clockwise from the top-left; radii no larger than half the shorter side.
    const double limit = std::max(0.0, std::min(mWidth, mHeight) / 2);
    // These are the rectangle's corners; `signs` holds the direction from each one towards the
    // inside, along which the arc centre is moved by the radius.
    const Point centres[4] = {{0, 0}, {mWidth, 0}, {mWidth, mHeight}, {0, mHeight}};
    const double signs[4][2] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    std::vector<Point> points;
    for (int32_t corner = 0; corner < 4; ++corner) {
        // For a rectangle of 100 by 40 the limit is 20, so a radius of 30 becomes 20, and a
        // negative radius becomes 0.
        const double radius = std::clamp(mRadii[corner], 0.0, limit);
        const Point centre{centres[corner].x + signs[corner][0] * radius,
                           centres[corner].y + signs[corner][1] * radius};
        // The top-left arc starts at pi, its leftmost point, and each further corner starts a
        // quarter turn later.
        const double start = std::numbers::pi + corner * std::numbers::pi / 2;
        // A square corner takes a single pass of the loop and so adds just the corner point
        // itself.
        const int32_t segments = radius > 0 ? ROUNDED_CORNER_SEGMENTS : 0;
        for (int32_t step = 0; step <= segments; ++step) {
            const double angle = start + (segments > 0 ? step * (std::numbers::pi / 2) / segments : 0);
            points.push_back({centre.x + std::cos(angle) * radius, centre.y + std::sin(angle) * radius});
        }
    }
    return points;
}

// Repeats the first point at the end so that a line drawn through the pairs closes.
std::vector<double> RoundedRectangle::getStrokePoints() const {
    const std::vector<Point> points = outline();
    std::vector<double> flat;
    flat.reserve(points.size() * 2 + 2);
    for (const Point& point : points) {
        flat.insert(flat.end(), {point.x, point.y});
    }
    flat.insert(flat.end(), {points.front().x, points.front().y});
    return flat;
}

// A fan around the middle covers the shape without overlap because a rounded rectangle is convex;
// the modulo joins the last point to the first.
void RoundedRectangle::buildGeometry(std::vector<Point>& triangles, std::vector<Point>&) {
    const std::vector<Point> points = outline();
    const Point centre{mWidth / 2, mHeight / 2};
    for (size_t index = 0; index < points.size(); ++index) {
        triangles.insert(triangles.end(), {centre, points[index], points[(index + 1) % points.size()]});
    }
}

Point RoundedRectangle::texCoordsOf(const Point& point) const {
    return {mWidth != 0 ? point.x / mWidth : 0, mHeight != 0 ? point.y / mHeight : 0};
}

// Makes creating an instance fail; the class serves only through its static functions.
CurveUtil::CurveUtil() {
    throw AbstractClassError();
}

std::vector<double> CurveUtil::quadraticCurve(double startX, double startY, double controlX, double controlY,
                                              double endX, double endY, double error) {
    std::vector<double> points{startX, startY};
    // The list is seeded with the start point because the recursion writes end points only. An
    // error below 0.01 is raised to it, so 0 or a negative value does not drive the halving to
    // full depth.
    QuadraticPoints(startX, startY, controlX, controlY, endX, endY, std::max(error, 0.01), 0, points);
    return points;
}

std::vector<double> CurveUtil::cubicCurve(double startX, double startY, double control1X, double control1Y,
                                          double control2X, double control2Y, double endX, double endY, double error) {
    std::vector<double> points{startX, startY};
    // Uses the same start point and error floor as the quadratic curve.
    CubicPoints(startX, startY, control1X, control1Y, control2X, control2Y, endX, endY, std::max(error, 0.01), 0,
                points);
    return points;
}

}  // namespace tl
