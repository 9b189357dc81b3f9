/*
 * Keeps each drop in two collections, a list for updating in order and a map for lookup by uuid,
 * which have to change together. A drop enters through AddDrop, is marked used by UseDrop or
 * ConsumeDropBy, and then gets a farewell behaviour that Update keeps running. Removal takes it
 * out of both collections and the mesh batches before disposing it.
 */
#include "client/game/components/drops/DropManager.h"

#include <algorithm>

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/drops/GameDrop.h"
#include "client/game/components/drops/GameDropFactory.h"
#include "client/game/components/drops/PowerUpViewBehavior.h"
#include "client/game/components/meshes/MeshBatchesCollection.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/rosters/BaseRemoteRobotController.h"
#include "client/game/scenes/game/GameScene.h"

namespace tl {

DropManager::DropManager(const Ref<GameScene>& scene) : mBatches(scene->meshAlphaRenderBatch()) {}

void DropManager::AddDrop(const Ref<BaseCatalogItemValueObject>& catalogItem, const std::string& uuid, int32_t x,
                          int32_t y, int32_t z) {
    // Made before the old drop is looked up, so an item that yields no drop leaves an existing one
    // with this uuid in place.
    Ref<GameDrop> drop = GameDropFactory::GetDrop(catalogItem, x, y, z);
    if (!drop) {
        return;
    }
    // A uuid announced again replaces its drop: the old one goes at once rather than lingering unreachable.
    if (Ref<GameDrop> previous = Getdrop(uuid)) {
        RemoveDrop(previous);
    }
    // RemoveDrop finds the map entry through this field, so it must match the key.
    drop->pUuid = uuid;
    mDropsByUuid[uuid] = drop;
    pDrops.push_back(drop);
    drop->AddToMeshBatch(mBatches);
}

Ref<GameDrop> DropManager::Getdrop(const std::string& uuid) const {
    auto found = mDropsByUuid.find(uuid);
    return found == mDropsByUuid.end() ? nullptr : found->second;
}

void DropManager::UseDrop(const std::string& uuid, int32_t serverActorKey) {
    Ref<GameDrop> drop = Getdrop(uuid);
    if (!drop || drop->pUsed) {
        return;
    }
    // Set before the taker is looked up, so a repeated report is ignored even if no taker was
    // found.
    drop->pUsed = true;
    Ref<GameScene> scene = GameScene::current();
    if (scene && scene->pRemoteRobotController) {
        if (Ref<GameObject> taker = drop->GetGameObject(scene->pRemoteRobotController->pAvatarMap, serverActorKey)) {
            drop->Apply(taker);
        }
    }
    // NOBODY forces the farewell even for a kind whose ShouldRemove is false. An unknown key such
    // as 7 applies no effect, yet the drop still leaves if ShouldRemove is true.
    if (serverActorKey == NOBODY || drop->ShouldRemove()) {
        ApplyRemoveEffect(drop);
    }
}

void DropManager::ConsumeDropBy(const std::string& uuid, const Ref<GameObject>& gameObject) {
    Ref<GameDrop> drop = Getdrop(uuid);
    if (!drop || drop->pUsed) {
        return;
    }
    drop->pUsed = true;
    if (gameObject) {
        drop->Apply(gameObject);
    }
    if (drop->ShouldRemove()) {
        ApplyRemoveEffect(drop);
    }
}

void DropManager::ApplyRemoveEffect(const Ref<GameDrop>& drop) {
    drop->RemoveBehaviorByType(BehaviorType::BEHAVIOR_POWER_UP_BASE_MOVEMENT);
    // The drop stays in both collections here, since the farewell needs further updates.
    drop->AddBehavior(New<GameDropSpawnOutBehavior>(drop->pMesh));
}

void DropManager::RemoveDrop(const Ref<GameDrop>& drop) {
    if (!drop) {
        return;
    }
    // The argument may refer to an element of pDrops itself, which the erasing below would change;
    // this copy keeps the drop alive until it is disposed.
    Ref<GameDrop> held = drop;
    auto found = mDropsByUuid.find(held->pUuid);
    // The identity check keeps a drop that was already replaced from erasing its successor under
    // the same uuid.
    if (found != mDropsByUuid.end() && found->second == held) {
        mDropsByUuid.erase(found);
    }
    pDrops.erase(std::remove(pDrops.begin(), pDrops.end(), held), pDrops.end());
    disposeDrop(held);
}

void DropManager::disposeDrop(const Ref<GameDrop>& drop) {
    // Must come before Dispose, which gives up the mesh and the catalogue item that the batch
    // removal needs.
    drop->RemoveFromMeshBatch(mBatches);
    drop->Dispose();
}

void DropManager::ClearDrops() {
    if (Ref<GameScene> scene = GameScene::current(); scene && scene->pRemoteRobotController) {
        for (const auto& [id, robot] : scene->pRemoteRobotController->pAvatarMap) {
            robot->RemoveBehaviorByType(BehaviorType::BEHAVIOR_SPEED_BOOST);
            robot->RemoveBehaviorByType(BehaviorType::BEHAVIOR_HEALTH_BOOST);
        }
    }
    // Both collections are emptied before any drop is disposed, so a call back into the manager
    // cannot disturb the loop.
    std::vector<Ref<GameDrop>> drops = std::move(pDrops);
    pDrops.clear();
    mDropsByUuid.clear();
    for (const Ref<GameDrop>& drop : drops) {
        disposeDrop(drop);
    }
}

void DropManager::Update(double time, double deltaTime) {
    Ref<DropManager> self(this);
    // Walking backwards lets a drop remove itself: with three drops, removing index 2 leaves 1 and
    // 0 still to visit. If all are cleared at index 2, the check below skips the rest.
    for (size_t index = pDrops.size(); index-- > 0;) {
        if (index >= pDrops.size()) {
            continue;
        }
        // This reference keeps the drop valid for LateUpdate even if Update removed it from the
        // list.
        Ref<GameDrop> drop = pDrops[index];
        drop->Update(time, deltaTime);
        drop->LateUpdate(time, deltaTime);
    }
}

void DropManager::Dispose() {
    for (const Ref<GameDrop>& drop : pDrops) {
        drop->Dispose();
    }
    pDrops.clear();
    mDropsByUuid.clear();
    // The batches end as a whole, so the drops above are not taken out of them one by one.
    if (Ref<MeshBatchesCollection> batches = std::move(mBatches)) {
        batches->Dispose();
    }
}

}  // namespace tl
