#pragma once

#include "base/NotBuiltYet.h"
#include "client/online/catalogs/CatalogSpace.h"
#include "client/online/catalogs/TypedCatalogItemCollection.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"

namespace tl {

/// The landscapes around worlds.
class WorldLandscapeCatalogItemCollection final : public TypedCatalogItemCollection<BaseCatalogItemValueObject> {
public:
    std::string_view catalogFileName() const override { return "worldLandscapes"; }
    CatalogSpace* catalogSpace() const override { return &CatalogSpace::CATALOG_SPACE_LANDSCAPE; }

protected:
    void OnLoadFromObject(const Value& object) override {
        TypedCatalogItemCollection::OnLoadFromObject(object);
        NotBuiltYet("landscapes catalogue: the keys of its items");
    }
};

}  // namespace tl
