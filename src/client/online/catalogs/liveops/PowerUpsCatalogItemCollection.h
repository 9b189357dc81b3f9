#pragma once

#include "client/online/catalogs/TypedCatalogItemCollection.h"
#include "client/valueobjects/catalog/liveops/SmallLiveOpsCatalogItemValueObjects.h"

namespace tl {

/// The power-ups of the battles and the horde mode, in shop order.
class PowerUpsCatalogItemCollection final : public TypedCatalogItemCollection<PowerUpCatalogItemValueObject> {
public:
    std::string_view catalogFileName() const override { return "powerUps"; }
};

}  // namespace tl
