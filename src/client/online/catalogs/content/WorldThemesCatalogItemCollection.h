#pragma once

#include "client/online/catalogs/TypedCatalogItemCollection.h"
#include "client/valueobjects/catalog/content/WorldDressingCatalogItemValueObjects.h"

namespace tl {

class ContentGroup;

/// The world themes: the starting points of new content, with their sizes and template worlds. Every load makes
/// new records.
class WorldThemesCatalogItemCollection final : public TypedCatalogItemCollection<WorldThemesCatalogItemValueObject> {
public:
    std::string_view catalogFileName() const override { return "worldThemes"; }

    /// The purchasable or owned themes of one content group, in shop order, appended to `out`.
    ItemList& GetContentGroupSpecific(const ContentGroup& contentGroup, ItemList& out) const;
};

}  // namespace tl
