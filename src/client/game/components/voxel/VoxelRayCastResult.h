#pragma once

#include "base/Object.h"
#include "base/math/Vec3.h"

namespace tl {

/// The result of a ray cast into a voxel world; the ray itself is kept with it.
class VoxelRayCastResult : public virtual Object {
public:
    Vec3 from;
    Vec3 dir;
};

}  // namespace tl
