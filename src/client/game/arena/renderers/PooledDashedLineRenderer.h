#pragma once

#include <vector>

#include "base/Ref.h"
#include "base/math/Vec3.h"

namespace tl {

class Lines3D;
class Pivot3D;

/// Animated dashed lines between points of the 3D view: the dashes march from the first point to the second, so
/// that a line shows which way a pair of items is linked.
class PooledDashedLineRenderer final : public virtual Object {
public:
    static constexpr uint32_t LINE_COLOR = 0xFFD54A;
    static constexpr double LINE_THICKNESS = 4;

    /// `gridSize` sets the dash length: half a cell of dash, half a cell of gap.
    PooledDashedLineRenderer(double gridSize, const Ref<Pivot3D>& parent);

    void CreateLine(double x1, double y1, double z1, double x2, double y2, double z2);
    /// Moves the dashes along; times in milliseconds.
    void Update(double time, double delta);
    void Clean();
    void Dispose();
    size_t lineCount() const { return mLines.size(); }

private:
    struct DashedLine {
        Vec3 from;
        Vec3 to;
    };
    void Redraw();

    Ref<Lines3D> mLines3D;
    std::vector<DashedLine> mLines;
    double mDashLength;
    double mPhase = 0;
};

}  // namespace tl
