#pragma once

#include <string_view>

#include "base/GenericPool.h"
#include "base/math/Vec3.h"
#include "client/game/components/meshes/CustomPivot3D.h"

namespace tl {

class Mesh3D;

/// A flat arrow that lies above a placed item and glides back and forth along the way it faces, to show the
/// item's facing in the world editor. Pooled.
class CustomMovingArrow final : public CustomPivot3D, public IPoolable {
public:
    CustomMovingArrow();

    /// Points the arrow along a direction in its parent's space.
    void setArrowDirection(const Vec3& direction);
    /// Places the arrow's resting point.
    void place(double x, double y, double z);
    void Update(double time, double delta);

    void initialize() override;
    void release() override;
    std::string_view getClass() const override { return "CustomMovingArrow"; }

private:
    Ref<Mesh3D> mShape;
    Vec3 mRest;
    Vec3 mDirection{0, 0, 1};
    double mClock = 0;
};

}  // namespace tl
