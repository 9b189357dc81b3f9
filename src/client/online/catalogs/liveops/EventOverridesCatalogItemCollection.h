#pragma once

#include <string>
#include <vector>

#include "client/online/catalogs/TypedCatalogItemCollection.h"
#include "client/valueobjects/catalog/liveops/EventCatalogItemValueObjects.h"

namespace tl {

/// The catalogue patches of the timed events, each under the text id of its event.
class EventOverridesCatalogItemCollection final
    : public TypedCatalogItemCollection<EventOverridesCatalogItemValueObject> {
public:
    std::string_view catalogFileName() const override { return "eventOverrides"; }

    /// The distinct catalogues that the patches of any event name.
    std::vector<std::string> PatchedCatalogNames() const;

protected:
    bool SortsByShopOrder() const override { return false; }
};

}  // namespace tl
