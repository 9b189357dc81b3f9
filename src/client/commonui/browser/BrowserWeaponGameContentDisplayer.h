#pragma once

#include "base/Ref.h"

namespace tl {

class PlovetteJSONSprite;
class TextField;
class VehicleWeaponCatalogItemValueObject;

/// Shows a weapon of the catalogue inside a layout that has a place for it: its name, in the layout's
/// "killed_by_weapon_name" text. The kill cam's overlay names the weapon that blasted the own robot with it.
class BrowserWeaponGameContentDisplayer final : public virtual Object {
public:
    static constexpr const char* NAME_TEXT = "killed_by_weapon_name";

    explicit BrowserWeaponGameContentDisplayer(const Ref<PlovetteJSONSprite>& layout);

    void SetWeapon(const Ref<VehicleWeaponCatalogItemValueObject>& weapon);
    void Update(double time, double deltaTime);
    void Dispose();

    const Ref<VehicleWeaponCatalogItemValueObject>& weapon() const { return mWeapon; }

private:
    Ref<TextField> mName;
    Ref<VehicleWeaponCatalogItemValueObject> mWeapon;
};

}  // namespace tl
