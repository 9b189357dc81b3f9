/*
 * Gives a pick-up its place, its pooled mesh and its shadow, and ties the mesh's visibility to the
 * drop's own. The constructor only sets the position; the mesh and behaviours follow in
 * OnConstructed. Drawing depends on both the mesh and the catalogue item's view id, so leaving the
 * batches has to precede disposal, which lets go of both.
 */
#include "client/game/components/drops/GameDrop.h"

#include <utility>

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/drops/PowerUpViewBehavior.h"
#include "client/game/components/meshes/EntityMesh.h"
#include "client/game/components/meshes/MeshBatchConfiguration.h"
#include "client/game/components/meshes/MeshBatchesCollection.h"
#include "client/game/components/objects/ShadowBehavior.h"
#include "client/utils/pools/GlobalPool.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"

namespace tl {

GameDrop::GameDrop(Ref<BaseCatalogItemValueObject> catalogItem, int32_t x, int32_t y, int32_t z)
    : GameObject("GameDrop"), pCatalogItem(std::move(catalogItem)) {
    mHasBeenVisibleOnce = true;
    // A point of (4, 10, 6) puts the drop at (4, 12, 6).
    pPosition.init(x, y + HEIGHT_ABOVE_POINT, z);
    setPosition(x, y + HEIGHT_ABOVE_POINT, z);
}

void GameDrop::OnConstructed() {
    GameObject::OnConstructed();
    // Borrowed from the global pool and handed back in OnDispose.
    pMesh = As<EntityMesh>(GlobalPool::EntityMesh().instantiate(ClassOf<Object>::Of<EntityMesh>()));
    pMesh->pCheckCamera = false;
    pMesh->SetPosition(pPosition.x, pPosition.y, pPosition.z);
    AddBehavior(New<PowerUpViewBehavior>(pMesh));
    // Virtual, so it is called here: from the base constructor a derived kind's override would not
    // be reached.
    AddBaseBehaviors();
}

void GameDrop::AddBaseBehaviors() {
    // A drop neither moves nor turns by itself: its shadow is laid once.
    AddBehavior(New<ShadowBehavior>(false, false, false, ShadowViewId()));
}

// Does not test pUsed itself; DropManager checks it first, so a direct second call would repeat
// the effect.
void GameDrop::Apply(const Ref<GameObject>& gameObject) {
    pUsed = true;
    OnApplyDropEffect(gameObject);
}

Ref<GameObject> GameDrop::GetGameObject(const std::unordered_map<int32_t, Ref<RobotAvatar>>& avatarMap,
                                        int32_t serverActorKey) const {
    auto found = avatarMap.find(serverActorKey);
    return found == avatarMap.end() ? nullptr : Ref<GameObject>(found->second);
}

std::string GameDrop::viewId() const {
    // Without an item the empty id makes both batch methods do nothing.
    return pCatalogItem ? pCatalogItem->Get3DPreviewViewId() : std::string();
}

void GameDrop::AddToMeshBatch(const Ref<MeshBatchesCollection>& batches) {
    // An item without a model to show has nothing to draw.
    const std::string view = viewId();
    if (batches && pMesh && !view.empty()) {
        batches->AddWithViewId(pMesh, view, MeshBatchConfiguration::DEFAULT());
    }
}

void GameDrop::RemoveFromMeshBatch(const Ref<MeshBatchesCollection>& batches) {
    // The view id must be the same as when the mesh was added, so pCatalogItem should not change
    // in between.
    const std::string view = viewId();
    if (batches && pMesh && !view.empty()) {
        batches->RemoveEntityMesh(pMesh, view);
    }
}

void GameDrop::hide(bool lockVisibility) {
    GameObject::hide(lockVisibility);
    if (pMesh) {
        pMesh->pVisible = false;
    }
}

void GameDrop::show() {
    GameObject::show();
    // The mesh is null before OnConstructed and after disposal.
    if (pMesh) {
        pMesh->pVisible = true;
    }
}

void GameDrop::OnDispose() {
    // Moving the mesh out of the field first means the drop no longer holds it once the pool can
    // hand it to another user.
    if (Ref<EntityMesh> mesh = std::move(pMesh)) {
        GlobalPool::EntityMesh().release(mesh);
    }
    pCatalogItem = nullptr;
}

}  // namespace tl
