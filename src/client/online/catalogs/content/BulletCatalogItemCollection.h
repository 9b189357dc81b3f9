#pragma once

#include "client/online/catalogs/TypedCatalogItemCollection.h"
#include "client/valueobjects/catalog/content/BulletCatalogItemValueObject.h"

namespace tl {

/// The projectiles that weapons fire, by the text id that a weapon skin names. Every load makes new records.
class BulletCatalogItemCollection final : public TypedCatalogItemCollection<BulletCatalogItemValueObject> {
public:
    std::string_view catalogFileName() const override { return "bullets"; }
    /// Projectiles are found by text id only.
    Ref<BaseCatalogItemValueObject> GetByUniqueId(int32_t /*uniqueId*/) const override { return nullptr; }
};

}  // namespace tl
