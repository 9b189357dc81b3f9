/*
 * Keeps one shared set of object pools and hands out references into it. The accessors go through
 * `Current`, which makes the first set on first use, so the pools work even before `Init`. `Init`
 * replaces the whole set, so a pool reference must not be held across that call but fetched again.
 */
#include "client/utils/pools/GlobalPool.h"

#include "client/commonui/tooltips/UserTextBubbleTooltip.h"
#include "client/game/components/projectiles/Trails3D.h"
#include "client/managers/sound/Sound3D.h"
#include "client/utils/voxel/IntVector.h"

namespace tl {

// Declared in the order in which `Init` makes them; disposed in the same order.
struct GlobalPool::Pools {
    GenericPool<IntVector> intVectors;
    GenericPool<Sound3D> sounds;
    GenericPool<Trails3D> trails;
    GenericPoolCollection projectiles;
    GenericPool<UserTextBubbleTooltip> textBubbles;
    GenericPoolCollection entityMeshes;

    void dispose() {
        intVectors.dispose();
        sounds.dispose();
        trails.dispose();
        projectiles.dispose();
        textBubbles.dispose();
        entityMeshes.dispose();
    }
};

std::unique_ptr<GlobalPool::Pools>& GlobalPool::Current() {
    // The holder is allocated once and never deleted, so no destructor for it runs at program
    // exit.
    static auto* pools = new std::unique_ptr<Pools>(std::make_unique<Pools>());
    return *pools;
}

void GlobalPool::Init() {
    std::unique_ptr<Pools>& pools = Current();
    if (pools) {
        pools->dispose();
    }
    // The new set is complete before the assignment destroys the old one.
    pools = std::make_unique<Pools>();
}

GenericPool<IntVector>& GlobalPool::IntVectorPool() {
    return Current()->intVectors;
}

GenericPool<Sound3D>& GlobalPool::Sound3DPool() {
    return Current()->sounds;
}

GenericPool<Trails3D>& GlobalPool::Trails3DPool() {
    return Current()->trails;
}

GenericPoolCollection& GlobalPool::ProjectilePool() {
    return Current()->projectiles;
}

GenericPool<UserTextBubbleTooltip>& GlobalPool::TextBubblesPool() {
    return Current()->textBubbles;
}

GenericPoolCollection& GlobalPool::EntityMesh() {
    return Current()->entityMeshes;
}

}  // namespace tl
