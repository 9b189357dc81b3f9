#pragma once

#include <cstdint>

#include "client/online/catalogs/TypedCatalogItemCollection.h"
#include "client/valueobjects/catalog/liveops/SeasonCatalogItemValueObjects.h"

namespace tl {

class PopupQueueHandler;

/// The seasons of the wheel of fortune, and the reminders that the current one ends soon. A season keeps its
/// object across loads.
class WheelSeasonsCatalogItemCollection final : public TypedCatalogItemCollection<WheelSeasonCatalogItemValueObject> {
public:
    // The reminder tiers: 6 or 7 days left, 4 or 5, 2 or 3, 1 or less.
    static constexpr int32_t REMINDER_ONE = 0;
    static constexpr int32_t REMINDER_TWO = 1;
    static constexpr int32_t REMINDER_THREE = 2;
    static constexpr int32_t REMINDER_FOUR = 3;
    /// Reminders begin this many days before the end.
    static constexpr int32_t REMINDER_DAYS = 7;

    std::string_view catalogFileName() const override { return "wheelSeasons"; }

    /// The first purchasable season running at the time; else the purchasable one that starts last.
    Ref<WheelSeasonCatalogItemValueObject> GetActiveSeason(double time) const;
    Ref<WheelSeasonCatalogItemValueObject> GetSeasonByUniqueId(int32_t uniqueId) const {
        return As<WheelSeasonCatalogItemValueObject>(GetByUniqueId(uniqueId));
    }
    /// Whether the current wheel season's reminder of its remaining days is due for the player.
    bool ShouldShowEndingSoon() const;
    /// Queues the reminder when it is due.
    void TryToEnqueue(const Ref<PopupQueueHandler>& queue) const;
    /// Marks the reminder of a season and its remaining days as seen by the player.
    void SetSeenInfo(int32_t season, int32_t daysRemaining) const;
    /// The tier of a number of remaining days.
    static int32_t ReminderTier(int32_t daysRemaining);

protected:
    bool KeepsItemsByUniqueId() const override { return true; }
    bool SortsByShopOrder() const override { return false; }
};

}  // namespace tl
