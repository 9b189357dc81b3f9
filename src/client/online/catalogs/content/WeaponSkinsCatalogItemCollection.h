#pragma once

#include "base/NotBuiltYet.h"
#include "client/online/catalogs/CatalogSpace.h"
#include "client/online/catalogs/TypedCatalogItemCollection.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"

namespace tl {

/// The skins of robot weapons, grouped in skin bundles.
class WeaponSkinsCatalogItemCollection final : public TypedCatalogItemCollection<BaseCatalogItemValueObject> {
public:
    std::string_view catalogFileName() const override { return "carWeaponSkins"; }
    CatalogSpace* catalogSpace() const override { return &CatalogSpace::CATALOG_SPACE_WEAPONSKIN; }

    /// The default skin of a robot part: the first skin of the part's skin bundle; null without one.
    Ref<BaseCatalogItemValueObject> GetDefaultSkin(const BaseCatalogItemValueObject& /*part*/) const {
        NotBuiltYet("skins of robot parts");
        return nullptr;
    }

protected:
    void OnLoadFromObject(const Value& object) override {
        TypedCatalogItemCollection::OnLoadFromObject(object);
        NotBuiltYet("weapon skins catalogue: the keys of its items");
    }
};

}  // namespace tl
