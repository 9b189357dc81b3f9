#pragma once

#include <memory>

#include "base/GenericPool.h"

namespace tl {

class IntVector;
class Sound3D;
class Trails3D;
class UserTextBubbleTooltip;

/// The pools that the whole game shares, renewed at every scene change so that nothing pooled by one scene
/// survives into the next: an instance taken before `Init` is not taken back after it.
class GlobalPool final {
public:
    /// Disposes the shared pools and makes new, empty ones; the scene manager calls it at every scene change.
    static void Init();

    static GenericPool<IntVector>& IntVectorPool();
    static GenericPool<Sound3D>& Sound3DPool();
    static GenericPool<Trails3D>& Trails3DPool();
    /// Projectiles by class: homing and straight.
    static GenericPoolCollection& ProjectilePool();
    static GenericPool<UserTextBubbleTooltip>& TextBubblesPool();
    /// Entries of instanced mesh batches by class.
    static GenericPoolCollection& EntityMesh();

private:
    struct Pools;
    static std::unique_ptr<Pools>& Current();
};

}  // namespace tl
