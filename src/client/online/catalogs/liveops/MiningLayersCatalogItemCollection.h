#pragma once

#include "client/online/catalogs/TypedCatalogItemCollection.h"
#include "client/valueobjects/catalog/liveops/MiningLayersCatalogItemValueObject.h"

namespace tl {

/// The layers of the mine in the catalogue's order, from the surface down.
class MiningLayersCatalogItemCollection final : public TypedCatalogItemCollection<MiningLayersCatalogItemValueObject> {
public:
    std::string_view catalogFileName() const override { return "miningLayers"; }

protected:
    bool SortsByShopOrder() const override { return false; }
};

}  // namespace tl
