/*
 * Mounts, swaps and removes the robot's single weapon as undoable steps. Executing first takes off
 * the mounted weapon, keeping a copy of its record and the robot's weapon colours; a mounting or
 * swapping step then looks for a footprint that fits, builds a record from it and mounts that.
 * Undo is shared: it drops whatever is mounted and mounts a copy of the kept record again. The
 * robot, its record, its chunk manager and the scene's picker all have to agree on the weapon, so
 * every change goes through Drop and Mount.
 */
#include "client/game/components/voxel/editor/tools/vehicle/VehicleWeaponEditorActions.h"

#include <algorithm>

#include "client/config/VoxelLayoutConfig.h"
#include "client/constants/ChunkConstants.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/voxel/VoxelRayCastResult.h"
#include "client/game/components/voxel/editor/ChunkBaseEditor.h"
#include "client/game/components/weapon/WeaponBase.h"
#include "client/game/scenes/editors/EditorScene.h"
#include "client/managers/sound/Soma.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/WeaponSkinsCatalogItemCollection.h"
#include "client/utils/actions/GameAction.h"
#include "client/utils/voxel/IntVector.h"
#include "client/utils/voxel/VoxelComposition.h"
#include "client/utils/voxel/VoxelCompositionPlacement.h"
#include "client/utils/voxel/VoxelMeshOrientationData.h"
#include "client/utils/voxel/managers/RobotChunkManager.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/catalog/content/MeshSkinCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/content/VehiclePartCatalogItemValueObjects.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"

namespace tl {
namespace {

// Gives null when there is no scene or its editor is absent or already disposed; callers then skip
// the picking registration and still change the robot.
Ref<ChunkBaseEditor> EditorPicker() {
    const Ref<EditorScene> scene = EditorScene::current();
    return scene && scene->pChunkBaseEditor && !scene->pChunkBaseEditor->pDisposed ? scene->pChunkBaseEditor : nullptr;
}

// A record without a catalogue id is looked up under an empty one.
Ref<WeaponSkinCatalogItemValueObject> SkinOf(const BaseVoxelMeshValueObject& record) {
    return As<WeaponSkinCatalogItemValueObject>(
        CatalogsModel::pWeaponSkinsCatalog->GetSkinForItem(record.CatalogId.value_or(""), record.MeshSkinId));
}

}  // namespace

// The shared part.

void VehicleWeaponEditorAction::TakeOffMounted() {
    // With no weapon mounted this returns early and leaves the kept record and colours as they
    // were, so values stored by a constructor survive.
    const Ref<WeaponBase> weapon = mRobot ? mRobot->GetWeapon() : nullptr;
    if (!weapon) {
        return;
    }
    // The copy has to be made before Drop, which disposes the weapon and removes its record from
    // the robot's list.
    if (weapon->pVO) {
        mPreviousWeaponVo = weapon->pVO->Clone();
    }
    mPreviousColors = mRobot->pRobotVO ? mRobot->pRobotVO->WeaponColors() : std::nullopt;
    Drop(weapon);
}

// Callers must have checked mRobot, which is used here without a test. Picking, the saved records
// and the robot let go of the weapon before it is disposed, so none of them is left holding a
// disposed weapon.
void VehicleWeaponEditorAction::Drop(const Ref<WeaponBase>& weapon) {
    if (const Ref<ChunkBaseEditor> picker = EditorPicker()) {
        picker->UnregisterMeshCollection(weapon);
    }
    // A record loaded with the robot is saved with it even while nothing mounts it: a weapon taken off goes.
    if (mRobot->pRobotVO && mRobot->pRobotVO->ParsedWeaponData) {
        // Entries are matched by reference, so only the weapon's own record goes; a clone with
        // equal contents would not match.
        auto& records = *mRobot->pRobotVO->ParsedWeaponData;
        records.erase(std::remove(records.begin(), records.end(), weapon->pVO), records.end());
    }
    mRobot->RemoveFoundWeapon(weapon);
    weapon->Dispose();
}

Ref<WeaponBase> VehicleWeaponEditorAction::Mount(const Ref<BaseVoxelMeshValueObject>& record) {
    if (!mRobot || !record) {
        return nullptr;
    }
    // The robot has to accept the weapon first: if it returns null, no cells are marked as taken
    // and nothing is registered for picking.
    const Ref<WeaponBase> weapon = mRobot->AddWeapon(record);
    if (!weapon) {
        return nullptr;
    }
    if (mRobot->pChunkManager && record->TileList) {
        const std::vector<CompositionDataEntry> cells = record->TileCells();
        mRobot->pChunkManager->AddTileList(&cells, ChunkConstants::VOXEL_TYPE_MESH);
    }
    if (const Ref<ChunkBaseEditor> picker = EditorPicker()) {
        picker->RegisterMeshCollision(weapon);
    }
    return weapon;
}

Ref<BaseVoxelMeshValueObject> VehicleWeaponEditorAction::FitAt(const Ref<WeaponSkinCatalogItemValueObject>& skin,
                                                               int32_t face, int32_t x, int32_t y, int32_t z,
                                                               bool weaponCellsFree) const {
    // A missing skin, missing orientation data, a face without compositions and a cell outside the
    // grid all end in the same null result, before the chunk manager is asked for a placement.
    const Ref<VoxelMeshOrientationData> orientations = skin ? skin->OrientationData() : nullptr;
    const VoxelMeshOrientationData::CompositionList* compositions =
        orientations ? orientations->GetCompositionsPerFace(face) : nullptr;
    if (!compositions || !mRobot || !mRobot->pChunkManager || !mRobot->pChunkManager->IsInsideGrid(x, y, z)) {
        return nullptr;
    }
    const Ref<VoxelLayoutConfig>& layout = skin->Layout();
    // The base is at least one cell each way: a layout with width 0 and depth 2 is tried as 1 by
    // 2, and no layout at all as 1 by 1.
    const int32_t width = layout ? std::max(1, layout->pBaseWidth) : 1;
    const int32_t depth = layout ? std::max(1, layout->pBaseDepth) : 1;
    const Ref<VoxelCompositionPlacement> placement =
        mRobot->pChunkManager->GetAllowedComposition(x, y, z, *compositions, width, depth, false, weaponCellsFree);
    if (!placement || !placement->pComposition) {
        return nullptr;
    }
    const auto weaponItem = As<VehicleWeaponCatalogItemValueObject>(skin->ParentSkinneableItem);
    auto record = New<BaseVoxelMeshValueObject>();
    // A skin without a parent weapon item still gives a record, with unique id 0 and no catalogue
    // id set.
    record->UniqueId = weaponItem ? weaponItem->UniqueId : 0;
    if (weaponItem) {
        record->CatalogId = weaponItem->Id;
    }
    record->Face = face;
    // The position is taken from the placement found, not from the cell asked for, and Rotation is
    // the index of the composition that fitted.
    record->GridX = placement->pX;
    record->GridY = placement->pY;
    record->GridZ = placement->pZ;
    record->Rotation = placement->pCompositionIndex;
    std::vector<Ref<IntVector>> cells;
    // Composition cells are offsets from the placement. Placed at (4, 5, 6), an offset of (1, 0,
    // 2) becomes the grid cell (5, 5, 8), which is what Mount marks as taken.
    for (const Ref<IntVector>& offset : placement->pComposition->cells()) {
        cells.push_back(
            New<IntVector>(placement->pX + offset->pX, placement->pY + offset->pY, placement->pZ + offset->pZ));
    }
    record->TileList = std::move(cells);
    record->MeshSkinId = skin->UniqueId;
    return record;
}

void VehicleWeaponEditorAction::OnUndo() {
    if (!mRobot) {
        return;
    }
    // Drop is used and not TakeOffMounted, which would overwrite the kept record and colours with
    // those of the weapon being undone.
    if (const Ref<WeaponBase> mounted = mRobot->GetWeapon()) {
        Drop(mounted);
    }
    if (mPreviousWeaponVo) {
        if (mRobot->pRobotVO) {
            mRobot->pRobotVO->setWeaponColors(mPreviousColors);
        }
        // Mounting a clone keeps the step's own record apart from the mounted weapon, whose record
        // is discarded when that weapon is dropped. If no record was kept, the robot ends without
        // a weapon.
        Mount(mPreviousWeaponVo->Clone());
    }
}

// Mounting.

VehicleAddWeaponEditorAction::VehicleAddWeaponEditorAction(Ref<EditorToolConfig> config, const VoxelRayCastResult& pick,
                                                           const Ref<RobotAvatar>& robot,
                                                           const Ref<WeaponSkinCatalogItemValueObject>& skin)
    : VehicleWeaponEditorAction(std::move(config)), mFace(pick.face), mSkin(skin),
      mWeaponCatalogItem(skin ? As<VehicleWeaponCatalogItemValueObject>(skin->ParentSkinneableItem) : nullptr) {
    // The robot belongs to the base class, whose inherited constructors take only the
    // configuration, so it is assigned in the body.
    mRobot = robot;
    pGridX = pick.toAddTileX();
    pGridY = pick.toAddTileY();
    pGridZ = pick.toAddTileZ();
}

std::optional<std::string> VehicleAddWeaponEditorAction::itemId() const {
    return mWeaponCatalogItem ? std::optional<std::string>(mWeaponCatalogItem->Id) : std::nullopt;
}

// Only meaningful after TakeOffMounted, which fills the previous record and colours. Both skins
// must be colourable and the counts must match: three old colours carry over to a skin with three
// default colours, but one with two gets its own defaults.
bool VehicleAddWeaponEditorAction::keepsColors() const {
    if (!mPreviousWeaponVo || !mSkin || !mSkin->Colorizable || !mPreviousColors) {
        return false;
    }
    const Ref<WeaponSkinCatalogItemValueObject> previous = SkinOf(*mPreviousWeaponVo);
    return previous && previous->Colorizable &&
           static_cast<int32_t>(mPreviousColors->size()) == mSkin->DefaultColorsCount();
}

void VehicleAddWeaponEditorAction::OnExecute() {
    if (!mRobot || !mSkin) {
        pReady = false;
        return;
    }
    // This comes before the fit and the colour decision, since keepsColors reads what it stores.
    TakeOffMounted();
    // A footprint that no longer fits leaves the robot without a weapon until undo.
    const Ref<BaseVoxelMeshValueObject> record = FitAt(mSkin, mFace, pGridX, pGridY, pGridZ, false);
    if (!record) {
        return;
    }
    if (mRobot->pRobotVO && !keepsColors()) {
        mRobot->pRobotVO->setWeaponColors(mSkin->DefaultColors());
    }
    if (Mount(record)) {
        Soma::GetInstance()->PlaySound(SoundConfig::PLACE_WEAPON());
        GameAction::WEAPON_CHANGED->Dispatch();
    }
}

void VehicleAddWeaponEditorAction::OnDispose() {
    VehicleWeaponEditorAction::OnDispose();
    mSkin = nullptr;
    mWeaponCatalogItem = nullptr;
}

// Swapping the skin.

VehicleReplaceWeaponEditorAction::VehicleReplaceWeaponEditorAction(Ref<EditorToolConfig> config,
                                                                   const Ref<WeaponSkinCatalogItemValueObject>& skin,
                                                                   const Ref<WeaponBase>& weapon,
                                                                   const Ref<RobotAvatar>& robot)
    : VehicleWeaponEditorAction(std::move(config)), mSkinItem(skin) {
    mRobot = robot;
    // Face and cell are copied now because the weapon is disposed when the step executes; a
    // repeated execution then aims at the same place.
    if (weapon && weapon->pVO) {
        mFace = weapon->pVO->Face;
        pGridX = weapon->pVO->GridX;
        pGridY = weapon->pVO->GridY;
        pGridZ = weapon->pVO->GridZ;
        mPreviousWeaponVo = weapon->pVO->Clone();
    }
    mPreviousColors = robot && robot->pRobotVO ? robot->pRobotVO->WeaponColors() : std::nullopt;
}

std::optional<std::string> VehicleReplaceWeaponEditorAction::itemId() const {
    // This is the skin's id, whereas the mounting step reports the id of the weapon item that the
    // skin belongs to.
    return mSkinItem ? std::optional<std::string>(mSkinItem->Id) : std::nullopt;
}

void VehicleReplaceWeaponEditorAction::OnExecute() {
    if (!mRobot || !mSkinItem) {
        pReady = false;
        return;
    }
    TakeOffMounted();
    // The weapon's own cells were freed with it; cells of placed models still count as taken.
    if (const Ref<BaseVoxelMeshValueObject> record = FitAt(mSkinItem, mFace, pGridX, pGridY, pGridZ, true)) {
        // The swap never carries colours over, even when the counts match; undo brings the old
        // ones back.
        if (mRobot->pRobotVO) {
            mRobot->pRobotVO->setWeaponColors(mSkinItem->DefaultColors());
        }
        Mount(record);
    }
    Soma::GetInstance()->PlaySound(SoundConfig::REPLACE_WEAPON());
}

void VehicleReplaceWeaponEditorAction::OnDispose() {
    VehicleWeaponEditorAction::OnDispose();
    mSkinItem = nullptr;
}

// Taking off.

VehicleRemoveWeaponEditorAction::VehicleRemoveWeaponEditorAction(Ref<EditorToolConfig> config, int32_t x, int32_t y,
                                                                 int32_t z, const Ref<RobotAvatar>& robot,
                                                                 const Ref<WeaponBase>& /*weapon*/)
    : VehicleWeaponEditorAction(std::move(config)) {
    // The weapon passed in is not kept: execution takes off whichever weapon the robot carries at
    // that moment.
    mRobot = robot;
    pGridX = x;
    pGridY = y;
    pGridZ = z;
}

void VehicleRemoveWeaponEditorAction::OnExecute() {
    // With nothing to take off, the step marks itself not ready and sends no change signal.
    if (!mRobot || !mRobot->GetWeapon()) {
        pReady = false;
        return;
    }
    TakeOffMounted();
    GameAction::WEAPON_CHANGED->Dispatch();
}

void VehicleWeaponEditorAction::OnDispose() {
    mRobot = nullptr;
    mPreviousWeaponVo = nullptr;
}

}  // namespace tl
