#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "client/game/components/voxel/VoxelMeshObject.h"

namespace tl {

class Pivot3D;
class RobotAvatar;
class VehicleWeaponCatalogItemValueObject;
class WeaponSkinCatalogItemValueObject;

/// A robot's weapon: a catalogue model placed on the robot's own voxel grid like a placed item, with the nodes its
/// shots leave from, the skin it shows and the mirroring of a weapon that stands on a mirrored face.
class WeaponBase final : public VoxelMeshObject {
public:
    /// Nodes of the model whose name holds this are where shots leave and fire particles appear.
    static constexpr std::string_view SHOT_POINT_PREFIX = "shot_point";
    static constexpr int32_t NO_SKIN = -1;

    explicit WeaponBase(int32_t layer);

    /// Places the weapon on the robot's body from its record, showing the skin's model once it is in view.
    void Init(const Ref<RobotAvatar>& robot, const Ref<BaseVoxelMeshValueObject>& record,
              const Ref<VehicleWeaponCatalogItemValueObject>& weaponItem,
              const Ref<WeaponSkinCatalogItemValueObject>& skin);

    /// The shot points in name order once the model is in; the model node alone while it loads or when the model
    /// names none.
    const std::vector<Ref<Pivot3D>>& pShotPoints() const { return mShotPoints; }
    /// The weapon item, null before `Init`.
    Ref<VehicleWeaponCatalogItemValueObject> weaponItem() const;

    /// Unique id of the skin shown, `NO_SKIN` without one.
    int32_t pSkinId = NO_SKIN;

protected:
    bool useParticlesWhileLoading() const override { return false; }
    void OnMeshLoaded() override;
    void OnProccessChildren(const Ref<Pivot3D>& mesh) override;
    void OnDispose() override;

private:
    void sortShotPoints();
    /// A weapon on a face mirrored on x is drawn mirrored, with its faces turned inside out to stay visible.
    void applyMirroring();

    std::vector<Ref<Pivot3D>> mShotPoints;
    size_t mShotPointsFound = 0;
};

}  // namespace tl
