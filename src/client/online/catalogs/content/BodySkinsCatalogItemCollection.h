#pragma once

#include "base/NotBuiltYet.h"
#include "client/online/catalogs/CatalogSpace.h"
#include "client/online/catalogs/TypedCatalogItemCollection.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"

namespace tl {

/// The skins of robot bodies, grouped in skin bundles.
class BodySkinsCatalogItemCollection final : public TypedCatalogItemCollection<BaseCatalogItemValueObject> {
public:
    std::string_view catalogFileName() const override { return "carBodySkins"; }
    CatalogSpace* catalogSpace() const override { return &CatalogSpace::CATALOG_SPACE_BODYSKIN; }

    /// The default skin of a robot part: the first skin of the part's skin bundle; null without one.
    Ref<BaseCatalogItemValueObject> GetDefaultSkin(const BaseCatalogItemValueObject& /*part*/) const {
        NotBuiltYet("skins of robot parts");
        return nullptr;
    }

protected:
    void OnLoadFromObject(const Value& object) override {
        TypedCatalogItemCollection::OnLoadFromObject(object);
        NotBuiltYet("body skins catalogue: the keys of its items");
    }
};

}  // namespace tl
