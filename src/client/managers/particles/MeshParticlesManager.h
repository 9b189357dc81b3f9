#pragma once

#include "base/Ref.h"

namespace tl {

/// The batches of mesh particles of the 3D scene.
class MeshParticlesManager final : public virtual Object {
public:
    static const Ref<MeshParticlesManager>& GetInstance();
    /// Disposes the batch collection and leaves a fresh, empty one.
    void Dispose();
    void Update(double time, double deltaTime);
};

}  // namespace tl
