#pragma once

#include <algorithm>
#include <vector>

#include "base/NotBuiltYet.h"
#include "client/online/catalogs/CatalogSpace.h"
#include "client/online/catalogs/TypedCatalogItemCollection.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"
#include "client/valueobjects/catalog/liveops/CollectibleCatalogItemValueObject.h"

namespace tl {

/// The collectibles.
class CollectiblesCatalogItemCollection final : public TypedCatalogItemCollection<BaseCatalogItemValueObject> {
public:
    std::string_view catalogFileName() const override { return "collectibles"; }
    CatalogSpace* catalogSpace() const override { return &CatalogSpace::CATALOG_SPACE_COLLECTIBLE; }

    static constexpr int32_t MINING_GAME_MODE = 8;

    /// The collectibles found in the mine, in catalogue order.
    std::vector<Ref<CollectibleCatalogItemValueObject>> GetMineables() const {
        std::vector<Ref<CollectibleCatalogItemValueObject>> mineables;
        for (const Ref<BaseCatalogItemValueObject>& item : mValueObjectsList) {
            Ref<CollectibleCatalogItemValueObject> collectible = As<CollectibleCatalogItemValueObject>(item);
            if (collectible && std::find(collectible->GameModes.begin(), collectible->GameModes.end(),
                                         MINING_GAME_MODE) != collectible->GameModes.end()) {
                mineables.push_back(collectible);
            }
        }
        return mineables;
    }

protected:
    void OnLoadFromObject(const Value& object) override {
        TypedCatalogItemCollection::OnLoadFromObject(object);
        NotBuiltYet("collectibles catalogue: the keys of its items");
    }
};

}  // namespace tl
