#pragma once

#include "base/NotBuiltYet.h"
#include "client/online/catalogs/TypedCatalogItemCollection.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"

namespace tl {

/// The prizes on the wheel of fortune.
class WheelPrizesCatalogItemCollection final : public TypedCatalogItemCollection<BaseCatalogItemValueObject> {
public:
    std::string_view catalogFileName() const override { return "wheelPrizes"; }

protected:
    void OnLoadFromObject(const Value& object) override {
        TypedCatalogItemCollection::OnLoadFromObject(object);
        NotBuiltYet("wheel prizes catalogue: the keys of its items");
    }
};

}  // namespace tl
