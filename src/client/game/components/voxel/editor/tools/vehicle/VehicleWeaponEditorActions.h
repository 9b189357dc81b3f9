#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "client/game/components/voxel/editor/tools/BaseEditorAction.h"

namespace tl {

class BaseVoxelMeshValueObject;
class RobotAvatar;
class VehicleWeaponCatalogItemValueObject;
class VoxelRayCastResult;
class WeaponBase;
class WeaponSkinCatalogItemValueObject;

/// What the robot editor's weapon steps share: the robot's one weapon taken off, kept as its record and colours,
/// and mounted again from them on undo. The steps are never sent.
class VehicleWeaponEditorAction : public BaseEditorAction {
public:
    using BaseEditorAction::BaseEditorAction;

protected:
    void OnUndo() override;
    void OnDispose() override;

    /// Takes the mounted weapon off the robot and disposes it; its record and colours stay with the step.
    void TakeOffMounted();
    /// Takes a weapon off the picking and the robot and disposes it.
    void Drop(const Ref<WeaponBase>& weapon);
    /// Mounts a weapon from a record with the footprint it names marked, and makes it pickable; null when the
    /// weapon-skin catalogue lacks its skin.
    Ref<WeaponBase> Mount(const Ref<BaseVoxelMeshValueObject>& record);
    /// The record of the skin's footprint for the face that fits at the cell, or null when none fits.
    Ref<BaseVoxelMeshValueObject> FitAt(const Ref<WeaponSkinCatalogItemValueObject>& skin, int32_t face, int32_t x,
                                        int32_t y, int32_t z, bool weaponCellsFree) const;

    Ref<RobotAvatar> mRobot;
    Ref<BaseVoxelMeshValueObject> mPreviousWeaponVo;
    std::optional<std::vector<uint32_t>> mPreviousColors;
};

/// Mounts a weapon skin on a face of the robot's body, replacing the weapon it carries; the robot keeps its weapon
/// colours when both skins take the same number of colours.
class VehicleAddWeaponEditorAction final : public VehicleWeaponEditorAction {
public:
    VehicleAddWeaponEditorAction(Ref<EditorToolConfig> config, const VoxelRayCastResult& pick,
                                 const Ref<RobotAvatar>& robot, const Ref<WeaponSkinCatalogItemValueObject>& skin);

    std::optional<std::string> itemId() const override;
    bool changesItemCounts() const override { return true; }

protected:
    void OnExecute() override;
    void OnDispose() override;

private:
    bool keepsColors() const;

    int32_t mFace;
    Ref<WeaponSkinCatalogItemValueObject> mSkin;
    Ref<VehicleWeaponCatalogItemValueObject> mWeaponCatalogItem;
};

/// Swaps the mounted weapon's skin in place: same face, the same cell where the new footprint fits, the new skin's
/// default colours.
class VehicleReplaceWeaponEditorAction final : public VehicleWeaponEditorAction {
public:
    VehicleReplaceWeaponEditorAction(Ref<EditorToolConfig> config, const Ref<WeaponSkinCatalogItemValueObject>& skin,
                                     const Ref<WeaponBase>& weapon, const Ref<RobotAvatar>& robot);

    std::optional<std::string> itemId() const override;
    bool changesItemCounts() const override { return true; }

protected:
    void OnExecute() override;
    void OnDispose() override;

private:
    int32_t mFace = 0;
    Ref<WeaponSkinCatalogItemValueObject> mSkinItem;
};

/// Takes the robot's weapon off; undo mounts it again with the colours the robot had.
class VehicleRemoveWeaponEditorAction final : public VehicleWeaponEditorAction {
public:
    VehicleRemoveWeaponEditorAction(Ref<EditorToolConfig> config, int32_t x, int32_t y, int32_t z,
                                    const Ref<RobotAvatar>& robot, const Ref<WeaponBase>& weapon);

    bool changesItemCounts() const override { return true; }
    bool hidesChangeTool() const override { return true; }

protected:
    void OnExecute() override;
};

}  // namespace tl
