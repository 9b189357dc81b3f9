#pragma once

#include "base/NotBuiltYet.h"
#include "client/online/catalogs/TypedCatalogItemCollection.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"

namespace tl {

/// The timed events.
class EventsCatalogItemCollection final : public TypedCatalogItemCollection<BaseCatalogItemValueObject> {
public:
    std::string_view catalogFileName() const override { return "events"; }

protected:
    void OnLoadFromObject(const Value& object) override {
        TypedCatalogItemCollection::OnLoadFromObject(object);
        NotBuiltYet("events catalogue: the keys of its items");
    }
};

}  // namespace tl
