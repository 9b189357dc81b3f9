#include "client/game/components/objects/RemoveGameObjectBehavior.h"

#include "client/game/components/objects/GameObject.h"
#include "client/online/connections/sfs/SFSGameConnection.h"
#include "client/online/controller/ConnectionController.h"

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
        owner->RemoveGameObject(item, true);
    }
}

}  // namespace tl
