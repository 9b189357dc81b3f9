#pragma once

#include "client/commonui/tooltips/UserNameTagTooltip.h"

namespace tl {

/// A player's name tag in the mine: a player deeper than the mine's top layer never turns to the near state,
/// since the tag would offer its buttons through the rock.
class MiningUserNameTagTooltip final : public UserNameTagTooltip {
public:
    /// Reads the mine's size from the running scene's world.
    MiningUserNameTagTooltip(const Ref<Pivot3D>& anchor, bool showFlag = false);

    /// The anchor's depth below the top of the world, in voxels.
    int32_t DepthOf(double anchorY) const;

protected:
    void OnInnerUpdate(double time, double delta) override;

private:
    int32_t mWorldHeight = 0;
    int32_t mTopLayerHeight = 0;
    double mGridOffsetY = 0;
    double mGridSize = 0;
};

}  // namespace tl
