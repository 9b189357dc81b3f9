#pragma once

#include <cstdint>
#include <vector>

#include "engine3d/Mesh3D.h"

namespace tl {

/// One straight line of a line set, in the set's own space.
struct LineSegment {
    Vec3 from;
    Vec3 to;
    /// Width on screen in pixels.
    double thickness = 1;
    uint32_t color = 0xFFFFFF;
    double alpha = 1;
};

/// A set of lines drawn with a pen: a style of thickness, colour and opacity, then moves and lines.
class Lines3D : public Mesh3D {
public:
    explicit Lines3D(std::string_view name = "lines");

    /// The pen for the lines that follow: thickness in pixels, colour 0xRRGGBB, opacity 0 to 1.
    void lineStyle(double thickness = 1, uint32_t color = 0xFFFFFF, double alpha = 1);
    void moveTo(double x, double y, double z);
    /// A line from the pen's point to this one, which becomes the pen's point.
    void lineTo(double x, double y, double z);
    /// Removes every line; the pen's style stays.
    void clear();
    const std::vector<LineSegment>& segments() const { return mSegments; }

    Ref<Pivot3D> clone() override;

protected:
    void prepareGeometry() override;

private:
    void rebuild();

    std::vector<LineSegment> mSegments;
    LineSegment mPen;
    bool mDirty = false;
};

}  // namespace tl
