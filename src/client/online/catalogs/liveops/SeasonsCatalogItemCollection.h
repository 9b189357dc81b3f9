#pragma once

#include <optional>
#include <string>

#include "client/online/catalogs/TypedCatalogItemCollection.h"
#include "client/valueobjects/catalog/liveops/SeasonCatalogItemValueObjects.h"

namespace tl {

/// The seasons of the game, in the catalogue's order. A season keeps its object across loads, so the managers
/// compare seasons by identity.
class SeasonsCatalogItemCollection final : public TypedCatalogItemCollection<SeasonsCatalogItemValueObject> {
public:
    std::string_view catalogFileName() const override { return "seasons"; }

    /// The first season of the list that runs at the time in the country, or null.
    Ref<SeasonsCatalogItemValueObject> GetActiveSeasonIn(double time, const std::optional<std::string>& country) const;
    Ref<SeasonsCatalogItemValueObject> GetSeasonByUniqueId(int32_t uniqueId) const {
        return As<SeasonsCatalogItemValueObject>(GetByUniqueId(uniqueId));
    }

protected:
    bool KeepsItemsByUniqueId() const override { return true; }
    bool SortsByShopOrder() const override { return false; }
};

}  // namespace tl
