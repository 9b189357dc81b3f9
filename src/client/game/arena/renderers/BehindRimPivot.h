#pragma once

#include <string_view>
#include <vector>

#include "client/game/arena/renderers/WorldBoxCorners.h"
#include "engine3d/Pivot3D.h"

namespace tl {

class WorldRim;

/// A node of things that stand outside a world, whose meshes drop out of a pass when the world's rim hides them all
/// from the camera (`WorldRim`). It holds the meshes of one piece of the world's surroundings.
class BehindRimPivot final : public Pivot3D {
public:
    BehindRimPivot(std::string_view name, const Ref<WorldRim>& rim);

    bool inView() override;

private:
    bool Hidden();

    Ref<WorldRim> mRim;
    /// The corners of each child's box in the world, by the child's place.
    std::vector<WorldBoxCorners> mChildCorners;
};

}  // namespace tl
