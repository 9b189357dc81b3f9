/*
 * Loads dated catalogue items and answers whether they run, for how many more days and in which
 * countries. The date texts become milliseconds at load, with a suffix that fixes the time zone,
 * and the later questions are plain arithmetic on the two times. A missing date becomes NaN, so
 * the item never counts as running. Each loader runs its parent's first and then adds its own
 * values.
 */
#include "client/valueobjects/catalog/liveops/SeasonCatalogItemValueObjects.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/Value.h"
#include "client/online/catalogs/CatalogObjectReader.h"
#include "client/online/connections/sfs/SFSLobbyConnection.h"
#include "client/online/controller/ConnectionController.h"

namespace tl {

namespace {

constexpr double NOT_A_DATE = std::numeric_limits<double>::quiet_NaN();
constexpr double MS_PER_DAY = 86'400'000;
/// Appended to "StartDate": the date is UTC.
constexpr std::string_view START_SUFFIX = " UTC";
/// Appended to "EndDate", which names a minute: the item runs until ten seconds past it.
constexpr std::string_view END_SUFFIX = ":10 UTC";

// An end text that finishes in "12:30" is parsed as "12:30:10 UTC". A missing text gives NaN
// without reaching the parser.
double ReadDate(const Value& object, std::string_view key, std::string_view suffix) {
    const std::optional<std::string> text = catalog::ReadText(object, key);
    if (!text) {
        return NOT_A_DATE;
    }
    return BaseCatalogItemValueObject::ParseReleaseDate(*text + std::string(suffix));
}

}  // namespace

double BaseSeasonCatalogItemValueObject::ReadStartDate(const Value& object) {
    return ReadDate(object, "StartDate", START_SUFFIX);
}

double BaseSeasonCatalogItemValueObject::ReadEndDate(const Value& object) {
    return ReadDate(object, "EndDate", END_SUFFIX);
}

void BaseSeasonCatalogItemValueObject::LoadFromObject(const Value& object) {
    BaseCatalogItemValueObject::LoadFromObject(object);
    StartTime = ReadStartDate(object);
    EndTime = ReadEndDate(object);
}

int32_t BaseSeasonCatalogItemValueObject::DaysRemaining() const {
    const Ref<SFSLobbyConnection> lobby = persistentConnection();
    const double now = lobby ? lobby->GetServerUtcTime() : SFSConnection::GetLocalUtcTime();
    // With 36 hours left this is 1.5 and the result is 1. Less than a day before or after the end
    // gives 0, so 0 alone does not tell whether the item is over; IsRunningAt does.
    const double left = (EndTime - now) / MS_PER_DAY;
    return std::isnan(left) ? 0 : static_cast<int32_t>(std::trunc(left));
}

// The start is included and the end is not: at exactly EndTime the item no longer runs.
bool BaseSeasonCatalogItemValueObject::IsRunningAt(double time) const {
    return Purchasable && StartTime <= time && EndTime > time;
}

void SeasonsCatalogItemValueObject::LoadFromObject(const Value& object) {
    using namespace catalog;
    BaseSeasonCatalogItemValueObject::LoadFromObject(object);
    LoadingColorTop = static_cast<uint32_t>(ReadInt(object, "LoadingColorTop"));
    LoadingColorBottom = static_cast<uint32_t>(ReadInt(object, "LoadingColorBottom"));
    LoadingColor = {LoadingColorBottom, LoadingColorTop};
    // A missing list becomes an empty one, which IsActiveInCountry takes as every country; the
    // preload list below keeps "missing" apart from "empty".
    EnabledCountries = ReadWordList(object, "EnabledCountries").value_or(std::vector<std::string>());
    ResourcesToPreload = ReadWordList(object, "PreloadResources");
    // One non-zero colour is enough; two zeros count as no colours given.
    HasLoadingColors = LoadingColorTop != 0 || LoadingColorBottom != 0;
    CrystalSeasonId = ReadInt(object, "CrystalSeasonId");
    TextSeasonId = ReadInt(object, "TextSeasonId");
}

bool SeasonsCatalogItemValueObject::IsActiveInCountry(const std::optional<std::string>& country) const {
    // An unknown country is refused before the list is looked at, so even a season without a list
    // is inactive for it.
    if (!country || country->empty()) {
        return false;
    }
    return EnabledCountries.empty() ||
           std::find(EnabledCountries.begin(), EnabledCountries.end(), *country) != EnabledCountries.end();
}

void WheelSeasonCatalogItemValueObject::LoadFromObject(const Value& object) {
    // Must come first, as the names below are built from UniqueId: season 12 gives "ticket_12" and
    // "ticket_season_12".
    BaseSeasonCatalogItemValueObject::LoadFromObject(object);
    TicketIconPrefix = "ticket_" + std::to_string(UniqueId);
    TicketInventoryName = "ticket_season_" + std::to_string(UniqueId);
}

}  // namespace tl
