#pragma once

#include "base/Ref.h"

namespace tl {

/// The catalogue particle effects of the 3D scene.
class ParticleManager final : public virtual Object {
public:
    static const Ref<ParticleManager>& GetInstance();
    /// Disposes every running effect and every particle provider.
    void Clean();
};

}  // namespace tl
