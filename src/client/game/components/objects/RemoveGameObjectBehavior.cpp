#include "client/game/components/objects/RemoveGameObjectBehavior.h"

#include "client/game/components/objects/GameObject.h"
#include "client/online/connections/sfs/SFSGameConnection.h"
#include "client/online/controller/ConnectionController.h"

namespace tl {

void RemoveGameObjectBehavior::OnUpdate(double, double) {
    if (activeGameConnection()->GetServerUtcTime() < pExpiration) {
        return;
    }
    const Ref<GameObject> item = gameObject();
    const Ref<GameObject> owner = item ? item->pParentGameObject.lock() : nullptr;
    if (owner) {
        owner->RemoveGameObject(item, true);
    }
}

}  // namespace tl
