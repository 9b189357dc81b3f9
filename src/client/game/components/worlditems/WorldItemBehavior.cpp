/*
 * Ties a placed item to the running scene and gives it a place in world units. Initialisation
 * resolves the mesh, the catalogue item, the arena and the voxel configuration, derives the world
 * centre from them and only then switches local test play on or off. The nearest-item search and
 * the trigger chain work from that state and return early where a part of it is absent. The mesh,
 * the arena and the roster are held weakly, so they are locked at the point of use and may turn
 * out null.
 */
#include "client/game/components/worlditems/WorldItemBehavior.h"

#include <limits>

#include "client/app/GlobalData.h"
#include "client/config/VoxelConfig.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/rosters/BaseRemoteRobotController.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/components/worlditems/editor/EditorItemNameTooltip.h"
#include "client/game/scenes/editors/ArenaCreatorScene.h"
#include "client/game/scenes/editors/PetEditorScene.h"
#include "client/game/scenes/editors/PrefabCreatorScene.h"
#include "client/game/scenes/editors/VehicleCreatorScene.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/tooltips/TooltipManager.h"
#include "client/utils/voxel/managers/WorldChunkManager.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/catalog/content/WorldItemCatalogItemValueObject.h"
#include "engine3d/Collider.h"
#include "engine3d/Scene3D.h"

namespace tl {
namespace {

/// The best squared distance that `getNearest` starts from.
constexpr double NEAREST_START = std::numeric_limits<int32_t>::max();

}  // namespace

bool WorldItemBehavior::InEditorScene() {
    return ArenaCreatorScene::current() || PrefabCreatorScene::current() || VehicleCreatorScene::current() ||
           PetEditorScene::current();
}

Ref<BaseRemoteRobotController> WorldItemBehavior::robotRoster() const {
    if (Ref<BaseRemoteRobotController> roster = mRemoteRobotController.lock()) {
        return roster;
    }
    // The fallback is looked up anew and not stored, so a call made before the scene has its
    // roster gives null while a later one can succeed.
    const Ref<GameScene> scene = GameScene::current();
    return scene ? scene->pRemoteRobotController : nullptr;
}

Ref<VoxelMeshObject> WorldItemBehavior::mesh() const {
    return mMesh.lock();
}

void WorldItemBehavior::OnInitialize() {
    const Ref<VoxelMeshObject> placed = As<VoxelMeshObject>(gameObject());
    mMesh = placed;
    mCatalogItem = placed ? As<WorldItemCatalogItemValueObject>(placed->baseCatalogItem()) : nullptr;
    const Ref<GameScene> scene = GameScene::current();
    const Ref<Arena> arena = scene ? scene->pArena : nullptr;
    if (scene) {
        mKorvaneView = scene->pKorvaneView;
        mRemoteRobotController = scene->pRemoteRobotController;
    }
    mArena = arena;
    // Without an arena or its chunk manager there is no grid to measure with: the centre is not
    // computed and nearestWith returns null.
    mVoxelConfig = arena && arena->pChunkManager ? arena->pChunkManager->pVoxelsConfig : nullptr;
    if (placed && placed->pVO && mVoxelConfig) {
        // The centre is the origin cell's lower corner plus half the layout. With a grid of 50,
        // GridX 3, an offset of -100 and a width of 2, pWorldX is 3 * 50 - 100 + 50 * 0.5 * 2 =
        // 100. A missing catalogue item counts as size 0, which leaves the centre on that corner.
        const double grid = mVoxelConfig->pGridSize;
        const double width = mCatalogItem ? mCatalogItem->Width : 0;
        const double height = mCatalogItem ? mCatalogItem->Height : 0;
        const double depth = mCatalogItem ? mCatalogItem->Depth : 0;
        // The layout is taken unrotated: the centre ignores the item's rotation.
        pWorldX = placed->pVO->GridX * grid + mVoxelConfig->pOffsetTileXInUnits + grid * 0.5 * width;
        pWorldY = placed->pVO->GridY * grid + mVoxelConfig->pOffsetTileYInUnits + grid * 0.5 * height;
        pWorldZ = placed->pVO->GridZ * grid + mVoxelConfig->pOffsetTileZInUnits + grid * 0.5 * depth;
    }
    if (InEditorScene() && mCatalogItem && mCatalogItem->HasTooltip && placed) {
        mItemNameTooltip = New<EditorItemNameTooltip>(placed);
        mItemNameTooltip->ShowText(localize(mCatalogItem->Name));
        TooltipManager::GetInstance()->AddTooltip(mItemNameTooltip);
    }
    // This stays last because switching test play on calls StartClientTestMode at once. That hook
    // can use the centre and the catalogue item, but not what a derived OnInitialize sets after
    // calling this one. The flag starts out false, so an arena outside test play triggers no hook
    // here.
    setClientTestMode(arena && arena->WorldClientTestMode());
}

void WorldItemBehavior::OnDispose() {
    if (Ref<EditorItemNameTooltip> tooltip = std::move(mItemNameTooltip)) {
        // The manager gives the tooltip up before it is disposed, so it is not left holding a
        // disposed one.
        TooltipManager::GetInstance()->RemoveTooltip(tooltip);
        tooltip->Dispose();
    }
    mMesh.reset();
    mArena.reset();
    mKorvaneView.reset();
    mRemoteRobotController.reset();
}

void WorldItemBehavior::setClientTestMode(bool value) {
    if (value == mClientTestMode) {
        return;
    }
    // The flag changes before the hook runs, so clientTestMode() already answers with the new
    // value inside it.
    mClientTestMode = value;
    if (value) {
        StartClientTestMode();
    } else {
        StopClientTestMode();
    }
}

void WorldItemBehavior::setEditMode(bool value) {
    // The name shows while the editor edits, and leaves the picture for try-out and snapshots.
    if (!mItemNameTooltip) {
        return;
    }
    if (value) {
        TooltipManager::GetInstance()->AddTooltip(mItemNameTooltip);
    } else {
        // Only the manager lets go of the tooltip. The member still holds it, so a later call with
        // true puts the same one back.
        TooltipManager::GetInstance()->RemoveTooltip(mItemNameTooltip);
    }
}

bool WorldItemBehavior::IsMeshValid(const Ref<VoxelMeshObject>& placed, int32_t uniqueId, int32_t gridX, int32_t gridY,
                                    int32_t gridZ) {
    if (!placed || !placed->pVO || !placed->baseCatalogItem()) {
        return false;
    }
    const BaseVoxelMeshValueObject& record = *placed->pVO;
    return placed->baseCatalogItem()->UniqueId == uniqueId && record.GridX == gridX && record.GridY == gridY &&
           record.GridZ == gridZ;
}

bool WorldItemBehavior::IsValid(int32_t uniqueId, int32_t gridX, int32_t gridY, int32_t gridZ) const {
    return IsMeshValid(mesh(), uniqueId, gridX, gridY, gridZ);
}

bool WorldItemBehavior::IsUsingMesh(const Ref<VoxelMeshObject>& placed) const {
    // The null test is needed because mesh() is null once the placed item is gone, and a null
    // argument would then compare equal.
    return placed && placed == mesh();
}

void WorldItemBehavior::ApplyAction(ByteArray&) {
    // A plain item has no part in the stream.
}

Ref<Behavior> WorldItemBehavior::nearestWith(Ref<Behavior> (*find)(GameObject& candidate)) const {
    const Ref<GameScene> scene = GameScene::current();
    const Ref<Arena> arena = scene ? scene->pArena : nullptr;
    if (!arena || !mVoxelConfig) {
        return nullptr;
    }
    const VoxelConfig& config = *mVoxelConfig;
    // Candidates are measured at the centre of their origin cell, not of their whole layout. With
    // a grid of 50 and no offset, an item 3 cells wide at GridX 2 counts as x = 125, although its
    // own pWorldX is 175.
    const double half = config.pGridSize * 0.5;
    double best = NEAREST_START;
    Ref<Behavior> nearest;
    for (const Ref<GameObject>& child : arena->gameObjects()) {
        const Ref<VoxelMeshObject> placed = As<VoxelMeshObject>(child);
        if (!placed || !placed->pVO) {
            continue;
        }
        const Ref<Behavior> candidate = find(*placed);
        if (!candidate) {
            continue;
        }
        const double dx = placed->pVO->GridX * config.pGridSize + config.pOffsetTileXInUnits + half - pWorldX;
        const double dy = placed->pVO->GridY * config.pGridSize + config.pOffsetTileYInUnits + half - pWorldY;
        const double dz = placed->pVO->GridZ * config.pGridSize + config.pOffsetTileZInUnits + half - pWorldZ;
        const double squared = dx * dx + dy * dy + dz * dz;
        // Squared distances order the same way as distances, so no root is taken. The starting
        // value of 2147483647 also limits the search: an item 46341 units away or farther is not
        // picked.
        if (squared < best) {
            best = squared;
            nearest = candidate;
        }
    }
    return nearest;
}

Ref<RobotAvatar> WorldItemBehavior::HasTouchCollider(const Ref<BoxCollider>& box) {
    const Ref<GameScene> scene = GameScene::current();
    if (!box || !scene || !scene->pRemoteRobotController) {
        return nullptr;
    }
    // The outer loop follows the contacts, so their order decides between several robots: with
    // contacts B, A and a roster of A, B the result is B. Only the first contactCount entries are
    // read, and a contact whose collider has expired is passed over.
    for (int32_t index = 0; index < box->contactCount; ++index) {
        const Ref<Collider> other = box->contacts[static_cast<size_t>(index)].collider.lock();
        if (!other) {
            continue;
        }
        for (const Ref<RobotAvatar>& robot : scene->pRemoteRobotController->pAvatarList) {
            if (robot->collider == other) {
                return robot;
            }
        }
    }
    return nullptr;
}

void WorldItemBehavior::DisposeCollider(const Ref<BoxCollider>& box) {
    if (!box) {
        return;
    }
    if (const Ref<Scene3D>& scene = GlobalData::GetInstance()->scene3D()) {
        // The collider leaves the physics world before it is disposed, so the scene does not go on
        // working with a disposed one.
        scene->removeCollider(box);
    }
    box->dispose();
}

void WorldItemBehavior::DisablePrevious() {
    const Ref<Arena> arena = mArena.lock();
    if (!mCatalogItem || !arena) {
        return;
    }
    Ref<WorldItemBehavior> current(this);
    // Each step deactivates one active item, so a chain that loops back ends at an item already switched off.
    // An item without a trigger id has no predecessor: the empty text is the catalogue's absent one.
    while (current->mCatalogItem && !current->mCatalogItem->TriggerId.empty()) {
        // The link is followed backwards, from an item's TriggerId to the item the arena finds for
        // it. Called on C in a chain A, B, C where A is already inactive, this deactivates B and
        // stops at A; C itself is not touched.
        const Ref<WorldItemBehavior> previous =
            arena->GetWorldItemBehaviorByNextTriggerId(current->mCatalogItem->TriggerId);
        if (!previous || !previous->pActive) {
            return;
        }
        previous->Deactivate();
        current = previous;
    }
}

}  // namespace tl
