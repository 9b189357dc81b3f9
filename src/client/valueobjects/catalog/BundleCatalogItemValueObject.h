#pragma once

#include <string>
#include <vector>

#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"

namespace tl {

/// One item that a bundle contains.
struct BundleCatalogItemEntry {
    std::string Id;
};

/// A sale bundle: a set of catalogue items sold together, one of which may be its parent item.
class BundleCatalogItemValueObject : public BaseCatalogItemValueObject {
public:
    /// The item of the entry marked as parent; null when no entry is.
    Ref<BaseCatalogItemValueObject> pParentItem;
    /// Whether only the parent item of the bundle is listed.
    bool HideNonParents = false;
    /// The items the bundle contains.
    std::vector<BundleCatalogItemEntry> pEntries;
};

}  // namespace tl
