#pragma once

#include <algorithm>

#include "base/NotBuiltYet.h"
#include "client/online/catalogs/TypedCatalogItemCollection.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"
#include "client/valueobjects/catalog/liveops/UserLevelCatalogItemValueObject.h"

namespace tl {

/// The player levels with their experience and content limits.
class UserLevelsCatalogItemCollection final : public TypedCatalogItemCollection<BaseCatalogItemValueObject> {
public:
    std::string_view catalogFileName() const override { return "userLevels"; }

    using TypedCatalogItemCollection::GetValueObject;
    /// The row of a level, or null.
    Ref<UserLevelCatalogItemValueObject> GetValueObject(int32_t level) const {
        for (const auto& item : valueObjects()) {
            auto row = As<UserLevelCatalogItemValueObject>(item);
            if (row && row->Level == level) {
                return row;
            }
        }
        return nullptr;
    }
    /// The row of the highest level, or null.
    Ref<UserLevelCatalogItemValueObject> GetLastLevel() const {
        Ref<UserLevelCatalogItemValueObject> last;
        for (const auto& item : valueObjects()) {
            auto row = As<UserLevelCatalogItemValueObject>(item);
            if (row && (!last || row->Level > last->Level)) {
                last = row;
            }
        }
        return last;
    }

    /// The largest number of creations of a content group (1 robot parts, 2 world prefabs, 3 worlds, 4 robots)
    /// that any level allows; 0 for the groups without a limit by level.
    int32_t GetMaxPermittedContent(int32_t contentGroup) const {
        int32_t largest = 0;
        for (const auto& item : valueObjects()) {
            auto row = As<UserLevelCatalogItemValueObject>(item);
            if (!row) {
                continue;
            }
            const int32_t limit = contentGroup == 1   ? row->MaxRobotParts
                                  : contentGroup == 2 ? row->MaxPrefabs
                                  : contentGroup == 3 ? row->MaxArenas
                                  : contentGroup == 4 ? row->MaxVehicles
                                                      : 0;
            largest = std::max(largest, limit);
        }
        return largest;
    }

    /// The item-category ids of the creation slots that become unlimited at a level.
    std::vector<std::string> GetInfiniteQuantitySlot(int32_t level) const {
        NotBuiltYet("user levels catalogue: unlimited creation slots");
        return {};
    }
    /// Whether a level between the two, the second included, unlocks a new passive-skill slot.
    bool IsNewSlotUnlockForLevel(int32_t oldLevel, int32_t newLevel) const {
        NotBuiltYet("user levels catalogue: passive-skill slots by level");
        return false;
    }

protected:
    void OnLoadFromObject(const Value& object) override {
        TypedCatalogItemCollection::OnLoadFromObject(object);
        NotBuiltYet("user levels catalogue: the keys of its items");
    }
};

}  // namespace tl
