/*
 * Takes the chest's position once, on construction, and then loads its model; if the chest is gone
 * by then, the position is left alone.
 */
#include "client/game/scenes/mining/chests/MiningChestBeacon.h"

namespace tl {

MiningChestBeacon::MiningChestBeacon(const Ref<Pivot3D>& chest) : DynamicMesh(NAME, LAYER), mChest(chest) {}

void MiningChestBeacon::OnConstructed() {
    DynamicMesh::OnConstructed();
    if (const Ref<Pivot3D> chest = mChest.lock()) {
        Vec3 at;
        chest->getPosition(at, false);
        setPosition(at.x, at.y, at.z);
    }
    Load(MODEL_ID);
}

}  // namespace tl
