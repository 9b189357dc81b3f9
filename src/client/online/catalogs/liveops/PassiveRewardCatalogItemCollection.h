#pragma once

#include "base/NotBuiltYet.h"
#include "client/online/catalogs/TypedCatalogItemCollection.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"

namespace tl {

/// The rewards given without a player's action.
class PassiveRewardCatalogItemCollection final : public TypedCatalogItemCollection<BaseCatalogItemValueObject> {
public:
    std::string_view catalogFileName() const override { return "rewardsPassive"; }

protected:
    void OnLoadFromObject(const Value& object) override {
        TypedCatalogItemCollection::OnLoadFromObject(object);
        NotBuiltYet("passive rewards catalogue: the keys of its items");
    }
};

}  // namespace tl
