#pragma once

#include <map>
#include <tuple>
#include <vector>

#include "client/online/catalogs/TypedCatalogItemCollection.h"
#include "client/valueobjects/catalog/liveops/EventCatalogItemValueObjects.h"

namespace tl {

/// The timed events in the order of their starts. The running events of each hour of the local clock are kept
/// until the next load or `ClearCache`.
class EventsCatalogItemCollection final : public TypedCatalogItemCollection<EventsCatalogItemValueObject> {
public:
    using EventList = std::vector<Ref<EventsCatalogItemValueObject>>;

    std::string_view catalogFileName() const override { return "events"; }

    /// Empties the list and fills it with the events that run at the time for the player.
    void GetActiveEventsIn(double time, EventList& out) const;
    Ref<EventsCatalogItemValueObject> GetEventByUniqueId(int32_t uniqueId) const;
    void ClearCache() const { mActiveByHour.clear(); }

protected:
    bool SortsByShopOrder() const override { return false; }
    void OnItemsLoaded() override;

private:
    /// The day of the month, the month and the hour of the local clock.
    using HourKey = std::tuple<int, int, int>;
    mutable std::map<HourKey, EventList> mActiveByHour;
};

}  // namespace tl
