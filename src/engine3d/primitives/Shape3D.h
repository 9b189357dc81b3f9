#pragma once

#include <cstdint>
#include <vector>

#include "engine3d/primitives/Lines3D.h"

namespace tl {

/// One knot of a spline: where it lies and the tangents that shape the curve coming in and going out, as vectors
/// from the knot.
struct SplineKnot {
    Vec3 position;
    Vec3 in;
    Vec3 out;
};

/// A curve through its knots, each span a cubic Bézier from one knot along its outgoing tangent to the next one
/// along that one's incoming tangent; a closed spline spans back from the last knot to the first.
struct Spline3D {
    std::vector<SplineKnot> knots;
    bool closed = false;

    /// The point at a share `t` (0 to 1) of the span that starts at knot `span`.
    Vec3 pointAt(size_t span, double t) const;
    size_t spanCount() const;
};

/// A node that draws splines as lines of one colour, such as a model's guide curves or garlands.
class Shape3D final : public Lines3D {
public:
    /// Straight pieces that draw one span.
    static constexpr int32_t STEPS_PER_SPAN = 12;

    explicit Shape3D(std::string_view name = "shape", uint32_t color = 0xFFFFFF);

    uint32_t color() const { return mColor; }
    void setColor(uint32_t color);
    const std::vector<Spline3D>& splines() const { return mSplines; }
    void addSpline(const Spline3D& spline);

    Ref<Pivot3D> clone() override;

private:
    void redraw();

    std::vector<Spline3D> mSplines;
    uint32_t mColor;
};

}  // namespace tl
