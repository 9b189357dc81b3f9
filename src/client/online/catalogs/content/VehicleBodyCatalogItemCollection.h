#pragma once

#include "base/NotBuiltYet.h"
#include "client/online/catalogs/CatalogSpace.h"
#include "client/online/catalogs/TypedCatalogItemCollection.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"

namespace tl {

/// The robot bodies: the chassis on which robots drive.
class VehicleBodyCatalogItemCollection final : public TypedCatalogItemCollection<BaseCatalogItemValueObject> {
public:
    std::string_view catalogFileName() const override { return "carBodies"; }
    CatalogSpace* catalogSpace() const override { return &CatalogSpace::CATALOG_SPACE_BODY; }

protected:
    void OnLoadFromObject(const Value& object) override {
        TypedCatalogItemCollection::OnLoadFromObject(object);
        NotBuiltYet("robot bodies catalogue: the keys of its items");
    }
};

}  // namespace tl
