#pragma once

#include "client/game/scenes/editors/ui/VehicleSimpleEditorDisplayer.h"

namespace tl {

class WeaponSkinCatalogItemValueObject;

/// The simple robot editor with a weapon row besides: the robot editor's simple mode. An empty entry of the weapon
/// list stands for no weapon at all.
class VehicleSimpleWeaponEditorDisplayer final : public VehicleSimpleEditorDisplayer {
public:
    using WeaponList = std::vector<Ref<WeaponSkinCatalogItemValueObject>>;

    using VehicleSimpleEditorDisplayer::VehicleSimpleEditorDisplayer;
    void OnConstructed() override;

    void InitWithData(const ChassisList& chassis, const BodyList& bodies, const WeaponList& weapons);
    void FillWithInfo(const Ref<BodySkinCatalogItemValueObject>& chassis, const Colors& chassisColors,
                      const Ref<UserVehicleValueObject>& body, const Ref<WeaponSkinCatalogItemValueObject>& weapon);
    /// A weapon skin chosen elsewhere (the shop): shown, added when missing, and mounted.
    void AddOrSelectWeapon(const Ref<WeaponSkinCatalogItemValueObject>& weapon);

    const Ref<WeaponSkinCatalogItemValueObject>& currentWeapon() const { return mCurrentWeaponConfig; }
    int32_t weaponIndex() const { return mCurrentWeaponIndex; }

    void OnPrevWeapon();
    void OnNextWeapon();
    void OnWeapon();

protected:
    void OnChassisLoaded() override;
    void OnChunkChanged() override;
    void OnRandomize() override;
    void ReopenSelectedRow() override;
    void DeselectPartButtons() override;
    void RegisterShine() override;
    void OnDispose() override;

private:
    /// Mounts a weapon skin, or with the empty entry leaves the robot without a weapon; both are announced.
    void ChangeWeapon(const Ref<WeaponSkinCatalogItemValueObject>& weapon);
    void ChangeWeaponColors(const Value& colors);
    /// Puts the shown weapon back on the robot after its body or chassis changed.
    void MountShownWeapon();
    void RefreshWeaponPreloads();
    void releaseWeaponPreloads();
    void flipWeapon(int32_t step);

    Ref<BaseButton> mPrevWeaponButton;
    Ref<BaseButton> mWeaponButton;
    Ref<BaseButton> mNextWeaponButton;
    Ref<WeaponSkinCatalogItemValueObject> mCurrentWeaponConfig;
    WeaponList mAvailableWeaponConfigs;
    int32_t mCurrentWeaponIndex = 0;
    std::vector<Ref<Resource>> mWeaponPreloadedResources;
};

}  // namespace tl
