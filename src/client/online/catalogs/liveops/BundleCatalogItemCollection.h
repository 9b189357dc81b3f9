#pragma once

#include "base/NotBuiltYet.h"
#include "client/online/catalogs/CatalogSpace.h"
#include "client/online/catalogs/TypedCatalogItemCollection.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"

namespace tl {

/// The sale bundles: items sold together.
class BundleCatalogItemCollection final : public TypedCatalogItemCollection<BaseCatalogItemValueObject> {
public:
    std::string_view catalogFileName() const override { return "bundles"; }
    CatalogSpace* catalogSpace() const override { return &CatalogSpace::CATALOG_SPACE_BUNDLE; }

protected:
    void OnLoadFromObject(const Value& object) override {
        TypedCatalogItemCollection::OnLoadFromObject(object);
        NotBuiltYet("bundles catalogue: the keys of its items");
    }
};

}  // namespace tl
