/*
 * Turns a game mode number into a new rules object through one constant array of factories. Both
 * public functions search that same array, so creation and the yes-or-no question cannot disagree
 * about a mode. One rules class may fill several rows, as the hub rules do.
 */
#include "backend/multiplayer/rules/RoomRulesTable.h"

#include "backend/multiplayer/rules/coop/CoopBuildingRules.h"
#include "backend/multiplayer/rules/deathmatch/DeathmatchRules.h"
#include "backend/multiplayer/rules/hubs/HubRules.h"
#include "backend/multiplayer/rules/mining/MiningRules.h"
#include "backend/multiplayer/rules/parkour/ParkourRules.h"

namespace tl::backend {
namespace {

struct ModeRules {
    int32_t gameMode;
    std::unique_ptr<RoomRules> (*make)(const RoomSetup& setup);
};

// Each instantiation yields a plain function pointer of the type a row holds, so a class listed
// here must be constructible from a `RoomSetup`.
template <class Rules>
std::unique_ptr<RoomRules> MakeRules(const RoomSetup& setup) {
    return std::make_unique<Rules>(setup);
}

constexpr ModeRules MODE_RULES[] = {
    {DeathmatchRules::GAME_MODE, &MakeRules<DeathmatchRules>},
    {CoopBuildingRules::GAME_MODE, &MakeRules<CoopBuildingRules>},
    {ParkourRules::GAME_MODE, &MakeRules<ParkourRules>},
    {MiningRules::GAME_MODE, &MakeRules<MiningRules>},
    {HubRules::GAME_MODE_CHAT, &MakeRules<HubRules>},
    {HubRules::GAME_MODE_VIP_LOBBY, &MakeRules<HubRules>},
    {HubRules::GAME_MODE_HOME, &MakeRules<HubRules>},
};

const ModeRules* FindModeRules(int32_t gameMode) {
    for (const ModeRules& entry : MODE_RULES) {
        // The first match wins, so a second row with the same mode would never be reached.
        if (entry.gameMode == gameMode) {
            return &entry;
        }
    }
    return nullptr;
}

}  // namespace

std::unique_ptr<RoomRules> RoomRulesTable::For(const RoomSetup& setup) {
    const ModeRules* entry = FindModeRules(setup.gameMode);
    return entry ? entry->make(setup) : nullptr;
}

bool RoomRulesTable::HasRules(int32_t gameMode) {
    return FindModeRules(gameMode) != nullptr;
}

}  // namespace tl::backend
