#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "base/Value.h"

namespace tl {

/// The endpoint file as the client keeps it: whether this client version may run on its platform group, and
/// the regions with their base addresses, countries and maintenance flags.
class SFSConfig final {
public:
    static constexpr double VALIDITY_MS = 600000;
    static constexpr double NOT_LOADED = -1;

    /// Loads a parsed endpoint file; false (nothing changed) for a file without "platforms" or "regions".
    static bool LoadFromObject(const Value& file);
    static bool HasExpired();
    static bool IsVersionActive() { return sActive; }
    static bool IsVersionUnderMaintenance(std::string_view country);
    static bool IsCountryValid(std::string_view country);
    static std::optional<std::string> GetHostByCountry(std::string_view country);
    static std::optional<std::string> GetRegionByCountry(std::string_view country);
    static void ChangeUnderMaintenance(bool flag);
    static void ChangeActive(bool flag) { sActive = flag; }

    /// "ios", "android" or "web": the member of "platforms" that this client reads.
    static std::string_view PlatformGroup();
    /// Back to the state before the first load.
    static void Clean();

private:
    /// The region record of a country (lower-cased before the lookup), or null.
    static const Value* RegionOf(std::string_view country);

    static inline bool sActive = false;
    static inline Value sRegions;
    static inline std::unordered_map<std::string, std::string> sCountryToRegion;
    static inline double sLoadTime = NOT_LOADED;
};

}  // namespace tl
