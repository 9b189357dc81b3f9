/*
 * Turns a parsed endpoint file into static lookup state and answers questions about a country's
 * region, host and maintenance from it. LoadFromObject replaces the active flag, the region
 * records, the country table and the load time together, and Clean resets all four. The country
 * queries go through RegionOf, so a country without a usable region record gives null, false or
 * nullopt, the same as before the first load.
 */
#include "client/online/services/host/config/SFSConfig.h"

#include "base/Text.h"
#include "client/app/DeltaTime.h"
#include "client/config/OSConfig.h"

namespace tl {
namespace {

// Sites of the game's own test and release stages, always served by the "eu" region.
constexpr std::string_view STAGE_SITES[] = {"al", "alpha", "beta", "sg", "pr", "rc"};
constexpr std::string_view STAGE_REGION = "eu";
constexpr std::string_view MAINTENANCE_REGIONS[] = {"eu", "us"};

}  // namespace

std::string_view SFSConfig::PlatformGroup() {
    if (OSConfig::IsIOS()) {
        return "ios";
    }
    if (OSConfig::IsAndroid()) {
        return "android";
    }
    return "web";
}

bool SFSConfig::LoadFromObject(const Value& file) {
    if (!file["platforms"].isMap() || !file["regions"].isMap()) {
        return false;
    }
    std::unordered_map<std::string, std::string> countryToRegion;
    Value regions;
    for (const auto& [name, region] : file["regions"].asMap()) {
        Value record = region;
        // The record carries its own name, which GetRegionByCountry reads back.
        record.set("region", name);
        for (const Value& country : record["countries"].asList()) {
            countryToRegion[country.asText()] = name;
        }
        regions.set(name, std::move(record));
    }
    // Runs after the file's countries, so a stage site listed under another region still ends up
    // in "eu".
    for (std::string_view site : STAGE_SITES) {
        countryToRegion[std::string(site)] = std::string(STAGE_REGION);
    }
    sActive = file["platforms"][PlatformGroup()]["active"].asBool();
    sRegions = std::move(regions);
    sCountryToRegion = std::move(countryToRegion);
    sLoadTime = DeltaTime::pLastTime;
    return true;
}

// The sentinel needs its own test: at a clock of 5000, 5000 - (-1) is 5001, which would count as
// still valid. A file loaded at 1000 expires at 601000.
bool SFSConfig::HasExpired() {
    return sLoadTime == NOT_LOADED || DeltaTime::pLastTime - sLoadTime >= VALIDITY_MS;
}

const Value* SFSConfig::RegionOf(std::string_view country) {
    auto found = sCountryToRegion.find(Text::ToLower(country));
    if (found == sCountryToRegion.end()) {
        return nullptr;
    }
    // A country can point to a region the file lacks, such as a stage site when there is no "eu";
    // the map test turns that into null.
    const Value& region = sRegions[found->second];
    return region.isMap() ? &region : nullptr;
}

bool SFSConfig::IsVersionUnderMaintenance(std::string_view country) {
    const Value* region = RegionOf(country);
    return region != nullptr && (*region)["under_maintenance"].asBool();
}

bool SFSConfig::IsCountryValid(std::string_view country) {
    return !country.empty() && RegionOf(country) != nullptr;
}

std::optional<std::string> SFSConfig::GetHostByCountry(std::string_view country) {
    const Value* region = RegionOf(country);
    if (region == nullptr || !(*region)["url"].isText()) {
        return std::nullopt;
    }
    return (*region)["url"].asText();
}

std::optional<std::string> SFSConfig::GetRegionByCountry(std::string_view country) {
    const Value* region = RegionOf(country);
    if (region == nullptr) {
        return std::nullopt;
    }
    return (*region)["region"].asText();
}

// Acts only on regions already loaded, and the next load replaces the flag with the file's own.
void SFSConfig::ChangeUnderMaintenance(bool flag) {
    for (std::string_view name : MAINTENANCE_REGIONS) {
        if (Value* region = sRegions.mutableMap().find(name); region != nullptr && region->isMap()) {
            region->set("under_maintenance", flag);
        }
    }
}

void SFSConfig::Clean() {
    sActive = false;
    sRegions = Value();
    sCountryToRegion.clear();
    sLoadTime = NOT_LOADED;
}

}  // namespace tl
