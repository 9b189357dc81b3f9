/*
 * Draws splines by sampling them into the straight lines of the base class. The splines and the
 * colour are the source: any change to them clears the segments and draws everything again. Lines
 * drawn directly with the inherited pen therefore last only until the next redraw.
 */
#include "engine3d/primitives/Shape3D.h"

namespace tl {

namespace {

/// The width of a shape's lines on screen, in pixels.
constexpr double SHAPE_LINE_THICKNESS = 2;

}  // namespace

size_t Spline3D::spanCount() const {
    if (knots.size() < 2) {
        return 0;
    }
    // Four knots give 3 spans when open and 4 when closed.
    return closed ? knots.size() : knots.size() - 1;
}

Vec3 Spline3D::pointAt(size_t span, double t) const {
    // The remainder wraps a closed spline's last span back to knot 0. There must be at least one
    // knot.
    const SplineKnot& from = knots[span % knots.size()];
    const SplineKnot& to = knots[(span + 1) % knots.size()];
    Vec3 leaving;
    leaving.add(from.position, from.out);
    Vec3 arriving;
    arriving.add(to.position, to.in);
    // Cubic Bernstein weights, which sum to 1: t = 0.5 gives 0.125, 0.375, 0.375 and 0.125.
    const double u = 1 - t;
    const double a = u * u * u;
    const double b = 3 * u * u * t;
    const double c = 3 * u * t * t;
    const double d = t * t * t;
    return Vec3(a * from.position.x + b * leaving.x + c * arriving.x + d * to.position.x,
                a * from.position.y + b * leaving.y + c * arriving.y + d * to.position.y,
                a * from.position.z + b * leaving.z + c * arriving.z + d * to.position.z);
}

Shape3D::Shape3D(std::string_view name, uint32_t color) : Lines3D(name), mColor(color) {}

void Shape3D::setColor(uint32_t color) {
    mColor = color;
    redraw();
}

void Shape3D::addSpline(const Spline3D& spline) {
    mSplines.push_back(spline);
    redraw();
}

void Shape3D::redraw() {
    clear();
    lineStyle(SHAPE_LINE_THICKNESS, mColor, 1);
    for (const Spline3D& spline : mSplines) {
        if (spline.spanCount() == 0) {
            continue;
        }
        const Vec3& start = spline.knots.front().position;
        moveTo(start.x, start.y, start.z);
        for (size_t span = 0; span < spline.spanCount(); ++span) {
            // Starts at 1 because the pen already stands at the span's start.
            for (int32_t step = 1; step <= STEPS_PER_SPAN; ++step) {
                const Vec3 point = spline.pointAt(span, static_cast<double>(step) / STEPS_PER_SPAN);
                lineTo(point.x, point.y, point.z);
            }
        }
    }
}

Ref<Pivot3D> Shape3D::clone() {
    auto copy = New<Shape3D>(name, mColor);
    copyInto(*copy);
    copy->surfaces.clear();
    // The splines must be in place before redraw, which derives the copy's lines from them.
    copy->mSplines = mSplines;
    copy->redraw();
    cloneSubtreeInto(*copy);
    return copy;
}

}  // namespace tl
