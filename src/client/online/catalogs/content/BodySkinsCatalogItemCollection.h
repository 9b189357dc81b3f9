/*
 * Ties the shared skin handling to robot bodies by naming the catalogue file, its space, the
 * bundle class that a load creates and the source of owned bodies. Loading and queries themselves
 * are inherited.
 */
#pragma once

#include "client/online/catalogs/CatalogSpace.h"
#include "client/online/catalogs/content/BaseSkinsCatalogItemCollection.h"

namespace tl {

/// The skins of robot bodies, one bundle per body.
class BodySkinsCatalogItemCollection final : public BaseSkinsCatalogItemCollection {
public:
    std::string_view catalogFileName() const override { return "carBodySkins"; }
    CatalogSpace* catalogSpace() const override { return &CatalogSpace::CATALOG_SPACE_BODYSKIN; }

protected:
    ClassOf<MeshSkinCatalogBundleValueObject> getBundleClass() const override {
        return ClassOf<MeshSkinCatalogBundleValueObject>::Of<BodySkinCatalogBundleValueObject>();
    }
    const ItemList& OwnedParts() const override;
};

}  // namespace tl
