#pragma once

#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "client/online/catalogs/TypedCatalogItemCollection.h"
#include "client/valueobjects/catalog/liveops/BaseUpgradeableCatalogItemValueObject.h"

namespace tl {

/// A catalogue of upgrade steps in the catalogue's order, grouped by their upgrade type.
template <class Upgrade>
class BaseUpgradesCatalogItemCollection : public TypedCatalogItemCollection<Upgrade> {
public:
    using UpgradeList = std::vector<Ref<Upgrade>>;

    /// Appends, in list order, the steps of the type; `out` is not emptied first.
    UpgradeList& GetUpgradesByType(std::string_view type, UpgradeList& out) const {
        for (const auto& upgrade : this->valueObjects()) {
            if (upgrade->UpgradeType == type) {
                out.push_back(upgrade);
            }
        }
        return out;
    }

    /// The step of the type with the lowest order, the first of several; null when the type has none.
    Ref<Upgrade> GetDefaultByType(std::string_view type) const {
        mScratch.clear();
        GetUpgradesByType(type, mScratch);
        Ref<Upgrade> lowest;
        int32_t lowestOrder = std::numeric_limits<int32_t>::max();
        for (const auto& upgrade : mScratch) {
            if (upgrade->Order < lowestOrder || !lowest) {
                lowest = upgrade;
                lowestOrder = upgrade->Order;
            }
        }
        mScratch.clear();
        return lowest;
    }

protected:
    bool SortsByShopOrder() const override { return false; }

private:
    mutable UpgradeList mScratch;
};

}  // namespace tl
