#pragma once

#include "base/math/Vec3.h"
#include "client/game/components/objects/Behavior.h"

namespace tl {

class Pivot3D;

/// Keeps the tooltips on an anchor hidden while a solid block stands between the camera and the anchor, moved by
/// an offset: tooltips show only for anchors whose node is visible, so the behaviour switches the anchor's own
/// visibility, a few times a second.
class BlockedLineOfSightTooltipBehavior final : public Behavior {
public:
    /// Between two tests of the line, in milliseconds of frame time.
    static constexpr double CHECK_INTERVAL = 250;

    explicit BlockedLineOfSightTooltipBehavior(Ref<Pivot3D> anchor, const Vec3& offset = Vec3());

    /// Shows the anchor again and tests the line at the next update.
    void Reset() override;
    bool blocked() const { return mBlocked; }

protected:
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    void check();

    Weak<Pivot3D> mAnchor;
    Vec3 mOffset;
    double mSinceCheck = CHECK_INTERVAL;
    bool mBlocked = false;
};

}  // namespace tl
