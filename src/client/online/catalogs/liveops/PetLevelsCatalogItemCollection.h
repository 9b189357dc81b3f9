#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "client/online/catalogs/TypedCatalogItemCollection.h"
#include "client/valueobjects/catalog/liveops/UserLevelCatalogItemValueObject.h"

namespace tl {

/// The pets' levels in the catalogue's order, each under the key the catalogue lists it by.
class PetLevelsCatalogItemCollection final : public TypedCatalogItemCollection<PetLevelsCatalogItemValueObject> {
public:
    std::string_view catalogFileName() const override { return "petLevels"; }

    using TypedCatalogItemCollection::GetValueObject;
    /// The row listed under the level number, or null.
    Ref<PetLevelsCatalogItemValueObject> GetValueObject(int32_t level) const;

    /// The level reached with an experience total.
    int32_t GetLevelByXp(int32_t xp) const;
    /// Progress from the level reached with `xp` towards the next, at most 1.
    double GetXpRatio(double xp) const;
    /// Progress of `xp` from the threshold of one level to that of another, at most 1 (negative below the first).
    double GetXpRatioBetweenLevels(double xp, int32_t prevLevel, int32_t nextLevel) const;
    /// "into/span" of the level reached with `xp`, or "-/-" at the top level.
    std::string GetXpDifference(double xp) const;
    /// The number of rows.
    int32_t GetMaxLevel() const;
    /// Whether the experience reaches the threshold of the last row.
    bool IsMaxOut(int32_t xp) const;

protected:
    bool SortsByShopOrder() const override { return false; }
};

}  // namespace tl
