/*
 * Binds the catalogue "wheelRewards" to the generic item type, so its rows are handed out as
 * BaseCatalogItemValueObject, and loading starts with the typed base class's own pass over the
 * object.
 */
#pragma once

#include "base/NotBuiltYet.h"
#include "client/online/catalogs/TypedCatalogItemCollection.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"

namespace tl {

/// The rewards of the wheel of fortune.
class WheelRewardsCatalogItemCollection final : public TypedCatalogItemCollection<BaseCatalogItemValueObject> {
public:
    std::string_view catalogFileName() const override { return "wheelRewards"; }

protected:
    void OnLoadFromObject(const Value& object) override {
        TypedCatalogItemCollection::OnLoadFromObject(object);
        NotBuiltYet("wheel rewards catalogue: the keys of its items");
    }
};

}  // namespace tl
