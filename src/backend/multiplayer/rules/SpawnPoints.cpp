/*
 * Picks the spawn items out of a world's placed items, turns their cells and rotations into
 * positions and headings, and chooses among them by distance from other players.
 */
#include "backend/multiplayer/rules/SpawnPoints.h"

#include <limits>

#include "backend/multiplayer/rules/WorldGrid.h"
#include "backend/store/CatalogPrices.h"
#include "backend/store/PlacedItemList.h"

namespace tl::backend {
namespace {

constexpr const char* WORLD_ITEMS = "worldItems";
constexpr int32_t ROTATIONS_PER_TURN = 4;

bool IsSpawnItem(const CatalogPrices& catalogues, const std::string& catalogId) {
    const auto& items = catalogues.Catalogue(WORLD_ITEMS);
    const auto found = items.find(catalogId);
    // An item that the catalogue does not know is no spawn item, rather than an error.
    if (found == items.end()) {
        return false;
    }
    const int32_t type = static_cast<int32_t>(found->second.number("Type"));
    return type == SpawnPoints::TYPE_SPAWN_POINT || type == SpawnPoints::TYPE_RESPAWN_POINT;
}

}  // namespace

SpawnPoints SpawnPoints::OfWorld(const std::vector<PlacedItem>& items, const std::string& layoutId,
                                 const CatalogPrices& catalogues) {
    const WorldGrid grid = WorldGrid::Of(layoutId, catalogues);
    std::vector<SpawnPoint> points;
    for (const PlacedItem& item : items) {
        if (!IsSpawnItem(catalogues, item.catalogId)) {
            continue;
        }
        SpawnPoint point;
        point.position = grid.FloorCentre(item.cell);
        // In C++ the remainder of a negative number is not positive, hence the second step:
        // rotation -1 gives -1, then 3, so 270 degrees, and rotation 5 gives 1, so 90.
        point.heading =
            ((item.rotation % ROTATIONS_PER_TURN) + ROTATIONS_PER_TURN) % ROTATIONS_PER_TURN * DEGREES_PER_ROTATION;
        points.push_back(point);
    }
    return SpawnPoints(std::move(points));
}

std::optional<SpawnPoint> SpawnPoints::FarthestFrom(std::span<const RoomPoint> others) const {
    const SpawnPoint* best = nullptr;
    // Starts below any squared distance, so that a point with a player standing right on it (0)
    // can still be chosen.
    double bestNearest = -1;
    for (const SpawnPoint& point : mPoints) {
        double nearest = std::numeric_limits<double>::infinity();
        for (const RoomPoint& other : others) {
            // Squared distances order points as real ones do, so no root is needed. If the nearest
            // players are at 4 and 9, the second point wins.
            nearest = std::min(nearest, point.position.DistanceSquaredTo(other));
        }
        if (nearest > bestNearest) {
            bestNearest = nearest;
            best = &point;
        }
    }
    return best ? std::optional<SpawnPoint>(*best) : std::nullopt;
}

}  // namespace tl::backend
