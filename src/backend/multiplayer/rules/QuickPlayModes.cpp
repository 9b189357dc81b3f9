/*
 * Chooses the level id for a new quick play room. The mode's table row says what kind of world to
 * open, and NewRoomLevel tries the kinds in turn, first the one that needs no lobby. A mode
 * without a row gets the featured world, which also stands in for a pack world that cannot be
 * found.
 */
#include "backend/multiplayer/rules/QuickPlayModes.h"

#include "backend/lobby/LobbyService.h"
#include "backend/multiplayer/rules/parkour/ParkourCourse.h"
#include "backend/store/CatalogPrices.h"
#include "backend/store/PlacedItemList.h"
#include "base/Log.h"

namespace tl::backend {
namespace {

enum class Opens : uint8_t { FeaturedWorld, PackWorld, NewMine, ParkourCourse, OwnHome };

struct ModeOpening {
    int32_t gameMode;
    Opens opens;
    /// The game parameter that names the pack's world, for `Opens::PackWorld`.
    const char* parameter;
};

constexpr int32_t QUICK_PLAY_DEATHMATCH = 0;
constexpr int32_t QUICK_PLAY_CHAT = 3;
constexpr int32_t QUICK_PLAY_HOME = 10;
constexpr int32_t QUICK_PLAY_PARKOUR = 4;
constexpr int32_t QUICK_PLAY_MINING = 8;

// The first row of a mode wins, so a second one would have no effect. Only PackWorld rows have
// their parameter read; the others leave it null.
constexpr ModeOpening MODE_OPENINGS[] = {
    {QUICK_PLAY_DEATHMATCH, Opens::PackWorld, "battleStarterArena"},
    {QUICK_PLAY_CHAT, Opens::PackWorld, "chatStarterWorld"},
    {QUICK_PLAY_HOME, Opens::OwnHome, nullptr},
    {QUICK_PLAY_PARKOUR, Opens::ParkourCourse, nullptr},
    {QUICK_PLAY_MINING, Opens::NewMine, nullptr},
};

const ModeOpening* OpeningFor(int32_t gameMode) {
    for (const ModeOpening& entry : MODE_OPENINGS) {
        if (entry.gameMode == gameMode) {
            return &entry;
        }
    }
    return nullptr;
}

}  // namespace

std::optional<int32_t> QuickPlayModes::NewRoomLevel(int32_t gameMode, LobbyService* lobby, int32_t callerActorId) {
    const ModeOpening* opening = OpeningFor(gameMode);
    const Opens opens = opening ? opening->opens : Opens::FeaturedWorld;
    // Comes before the lobby check because a new mine has a fixed level id and can open without a
    // lobby.
    if (opens == Opens::NewMine) {
        return MINE_LEVEL_ID;
    }
    if (!lobby) {
        return std::nullopt;
    }
    if (opens == Opens::OwnHome) {
        return lobby->HomeOf(callerActorId);
    }
    if (opens == Opens::ParkourCourse) {
        const CatalogPrices& catalogues = lobby->prices();
        // A world whose item list cannot be read does not count as runnable. If no world fits, the
        // empty result goes back as it is, without the featured world as a substitute.
        return lobby->QuickPlayWorldWhere([&catalogues](const CreationRow& world) {
            const std::optional<std::vector<PlacedItem>> items = PlacedItemList::OfCreation(world);
            return items && ParkourCourse::IsRunnable(*items, catalogues);
        });
    }
    if (opens == Opens::PackWorld) {
        const std::string file = lobby->prices().Parameter(opening->parameter);
        // An empty name skips the lookup and, like a name the lobby does not find, ends in the
        // warning and the featured world.
        if (std::optional<int32_t> world = file.empty() ? std::nullopt : lobby->PackWorld(file)) {
            return world;
        }
        LogWarn("quick play: the pack has no world \"{}\" for game mode {}; the featured world stands in", file,
                gameMode);
    }
    return lobby->QuickPlayWorld();
}

}  // namespace tl::backend
