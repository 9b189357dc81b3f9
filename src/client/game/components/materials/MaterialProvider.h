#pragma once

#include "base/Ref.h"

namespace tl {

/// The shared materials of the 3D scene and the pool of material instances.
class MaterialProvider final : public virtual Object {
public:
    /// Disposes the pool of material instances.
    static void DisposePools();
    /// Whether a material is one of the shared voxel materials that survive scene changes.
    static bool IsGlobalMaterial(const Ref<Object>& material);
    /// Advances the materials that move with time.
    static void Update(double time, double deltaTime);
};

}  // namespace tl
