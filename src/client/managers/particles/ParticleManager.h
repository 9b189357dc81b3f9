#pragma once

#include <string>

#include "base/Ref.h"
#include "base/math/Vec3.h"

namespace tl {

/// The catalogue particle effects of the 3D scene.
class ParticleManager final : public virtual Object {
public:
    static const Ref<ParticleManager>& GetInstance();
    /// Disposes every running effect and every particle provider.
    void Clean();
    /// Spawns a catalogue particle effect at a position; it is removed when it ends.
    void SpawnEffect(const std::string& particleId, const Vec3& position);
    /// Advances the running effects; draws them only when `draw` is on.
    void Update(double time, double deltaTime, bool draw);
};

}  // namespace tl
