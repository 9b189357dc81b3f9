/*
 * Writes the localized name of a weapon into one text of a layout and remembers the weapon for its
 * getter. A null layout is accepted and leaves no text to write to.
 */
#include "client/commonui/browser/BrowserWeaponGameContentDisplayer.h"

#include "client/commonui/jsonsprite/plovette/PlovetteJSONSprite.h"
#include "client/managers/localization/Localize.h"
#include "client/valueobjects/catalog/content/VehiclePartCatalogItemValueObjects.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

BrowserWeaponGameContentDisplayer::BrowserWeaponGameContentDisplayer(const Ref<PlovetteJSONSprite>& layout)
    : mName(layout ? layout->GetComponentByName<TextField>(NAME_TEXT) : nullptr) {}

void BrowserWeaponGameContentDisplayer::SetWeapon(const Ref<VehicleWeaponCatalogItemValueObject>& weapon) {
    // Kept even when there is no text, so weapon() answers regardless of the layout; null clears
    // the name.
    mWeapon = weapon;
    if (mName) {
        mName->setText(weapon ? localize(weapon->Name) : std::string());
    }
}

void BrowserWeaponGameContentDisplayer::Update(double /*time*/, double /*deltaTime*/) {}

void BrowserWeaponGameContentDisplayer::Dispose() {
    mName = nullptr;
    mWeapon = nullptr;
}

}  // namespace tl
