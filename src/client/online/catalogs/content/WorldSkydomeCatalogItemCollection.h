#pragma once

#include "base/NotBuiltYet.h"
#include "client/online/catalogs/CatalogSpace.h"
#include "client/online/catalogs/TypedCatalogItemCollection.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"

namespace tl {

/// The sky domes around worlds.
class WorldSkydomeCatalogItemCollection final : public TypedCatalogItemCollection<BaseCatalogItemValueObject> {
public:
    std::string_view catalogFileName() const override { return "worldSkydomes"; }
    CatalogSpace* catalogSpace() const override { return &CatalogSpace::CATALOG_SPACE_SKYDOME; }

protected:
    void OnLoadFromObject(const Value& object) override {
        TypedCatalogItemCollection::OnLoadFromObject(object);
        NotBuiltYet("sky domes catalogue: the keys of its items");
    }
};

}  // namespace tl
