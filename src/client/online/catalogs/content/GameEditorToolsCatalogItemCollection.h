#pragma once

#include "base/NotBuiltYet.h"
#include "client/online/catalogs/CatalogSpace.h"
#include "client/online/catalogs/TypedCatalogItemCollection.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"

namespace tl {

/// The tools of the editors, with their key bindings.
class GameEditorToolsCatalogItemCollection final : public TypedCatalogItemCollection<BaseCatalogItemValueObject> {
public:
    std::string_view catalogFileName() const override { return "gameEditorTools"; }
    CatalogSpace* catalogSpace() const override { return &CatalogSpace::CATALOG_SPACE_EDITOR_TOOLS; }

protected:
    void OnLoadFromObject(const Value& object) override {
        TypedCatalogItemCollection::OnLoadFromObject(object);
        NotBuiltYet("editor tools catalogue: the keys of its items");
    }
};

}  // namespace tl
