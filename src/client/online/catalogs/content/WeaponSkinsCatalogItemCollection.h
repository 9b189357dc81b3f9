/*
 * Plugs the weapon skins into the shared skins catalogue by naming their file, catalogue space,
 * bundle class and owned parts.
 */
#pragma once

#include "client/online/catalogs/CatalogSpace.h"
#include "client/online/catalogs/content/BaseSkinsCatalogItemCollection.h"

namespace tl {

/// The skins of robot weapons, one bundle per weapon.
class WeaponSkinsCatalogItemCollection final : public BaseSkinsCatalogItemCollection {
public:
    std::string_view catalogFileName() const override { return "carWeaponSkins"; }
    CatalogSpace* catalogSpace() const override { return &CatalogSpace::CATALOG_SPACE_WEAPONSKIN; }

protected:
    ClassOf<MeshSkinCatalogBundleValueObject> getBundleClass() const override {
        return ClassOf<MeshSkinCatalogBundleValueObject>::Of<WeaponSkinCatalogBundleValueObject>();
    }
    // Returned by reference, so the list has to outlive the call.
    const ItemList& OwnedParts() const override;
};

}  // namespace tl
