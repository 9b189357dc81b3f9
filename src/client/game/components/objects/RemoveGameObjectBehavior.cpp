/*
 * Compares the server clock with the stored removal time on each update and, once that time is
 * reached, has the parent object remove and dispose the item.
 */
#include "client/game/components/objects/RemoveGameObjectBehavior.h"

#include "base/Log.h"
#include "client/game/components/objects/GameObject.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/online/connections/sfs/SFSGameConnection.h"
#include "client/online/controller/ConnectionController.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"

namespace tl {

void RemoveGameObjectBehavior::OnUpdate(double, double) {
    // Without a game connection there is no server clock to judge the end by: the item waits for it.
    const Ref<SFSGameConnection> connection = activeGameConnection();
    if (!connection || connection->GetServerUtcTime() < pExpiration) {
        return;
    }
    const Ref<GameObject> item = gameObject();
    const Ref<GameObject> owner = item ? item->pParentGameObject.lock() : nullptr;
    if (owner) {
        const auto placed = As<VoxelMeshObject>(item);
        const Ref<BaseCatalogItemValueObject> catalogItem = placed ? placed->baseCatalogItem() : nullptr;
        LogInfo("world: the placed {} ends and leaves the world", catalogItem ? catalogItem->Id : item->name);
        // This runs inside the item's own update, so `item` holds a strong reference until the
        // call returns. During a pass the owner only empties the child's slot and compacts the
        // list later.
        owner->RemoveGameObject(item, true);
    }
}

}  // namespace tl
