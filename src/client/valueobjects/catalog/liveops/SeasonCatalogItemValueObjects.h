#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"

namespace tl {

/// A catalogue item that runs from a start to an end in UTC: seasons and wheel seasons.
class BaseSeasonCatalogItemValueObject : public BaseCatalogItemValueObject {
public:
    /// "StartDate" read as UTC; "EndDate" names a minute and the item runs until 10 seconds past it.
    void LoadFromObject(const Value& object) override;
    /// Whole days left by the lobby connection's clock, cut toward zero.
    int32_t DaysRemaining() const;
    /// Purchasable, started and not ended at the time.
    bool IsRunningAt(double time) const;

    /// Milliseconds since 1970 UTC; NaN for a date that does not read, which no comparison passes.
    double StartTime = 0;
    double EndTime = 0;

    /// The dates of a "StartDate" and an "EndDate" text, as every dated catalogue item reads them.
    static double ReadStartDate(const Value& object);
    static double ReadEndDate(const Value& object);
};

/// A season of the game: when and where it runs, and what the interface takes from it.
class SeasonsCatalogItemValueObject final : public BaseSeasonCatalogItemValueObject {
public:
    void LoadFromObject(const Value& object) override;
    /// False for no country; true everywhere without a list; otherwise the lower-case code must be listed.
    bool IsActiveInCountry(const std::optional<std::string>& country) const;

    uint32_t LoadingColorTop = 0;
    uint32_t LoadingColorBottom = 0;
    /// (bottom, top).
    std::pair<uint32_t, uint32_t> LoadingColor;
    std::vector<std::string> EnabledCountries;
    std::optional<std::vector<std::string>> ResourcesToPreload;
    bool HasLoadingColors = false;
    int32_t CrystalSeasonId = 0;
    int32_t TextSeasonId = 0;
};

/// A season of the wheel of fortune, with the inventory name of its tickets.
class WheelSeasonCatalogItemValueObject final : public BaseSeasonCatalogItemValueObject {
public:
    void LoadFromObject(const Value& object) override;

    std::string TicketIconPrefix;
    std::string TicketInventoryName;
};

}  // namespace tl
