#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tl::backend {

class CatalogPrices;
class LobbyStore;

/// What every account holds from the start, as the game parameters and catalogues name it: the robot bodies of
/// "initialUserInventoryVehicle", the skins of "initialUserInventorySkin" with the weapons that they dress, and every
/// block that costs nothing. Without them no editor can place anything.
class LobbyStarterItems final {
public:
    static constexpr const char* BODIES_PARAMETER = "initialUserInventoryVehicle";
    static constexpr const char* SKINS_PARAMETER = "initialUserInventorySkin";

    /// The catalogue ids of the starter items, each once.
    static std::vector<std::string> Ids(const CatalogPrices& catalogues);
    /// Gives an account each starter item that it lacks, inside the caller's transaction; the number given. An
    /// account made before the starter items gets them so at its next login.
    static int32_t GiveMissing(LobbyStore& store, const CatalogPrices& catalogues, int32_t actorId, int64_t nowMs);
};

}  // namespace tl::backend
