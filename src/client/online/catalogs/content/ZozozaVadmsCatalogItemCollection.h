#pragma once

#include "base/NotBuiltYet.h"
#include "client/online/catalogs/CatalogSpace.h"
#include "client/online/catalogs/TypedCatalogItemCollection.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"

namespace tl {

/// The social items: timed effects on players, pets and rooms, and placed interactive items.
class ZozozaVadmsCatalogItemCollection final : public TypedCatalogItemCollection<BaseCatalogItemValueObject> {
public:
    std::string_view catalogFileName() const override { return "zozozaVadms"; }
    CatalogSpace* catalogSpace() const override { return &CatalogSpace::CATALOG_SPACE_SOCIAL_ITEM; }

protected:
    void OnLoadFromObject(const Value& object) override {
        TypedCatalogItemCollection::OnLoadFromObject(object);
        NotBuiltYet("social items catalogue: the keys of its items");
    }
};

}  // namespace tl
