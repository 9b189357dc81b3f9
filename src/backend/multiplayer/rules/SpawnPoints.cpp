#include "backend/multiplayer/rules/SpawnPoints.h"

#include <limits>

#include "backend/store/CatalogPrices.h"
#include "backend/store/PlacedItemList.h"

namespace tl::backend {
namespace {

constexpr const char* WORLD_ITEMS = "worldItems";
constexpr const char* VOXEL_LAYOUTS = "voxelLayouts";
/// A world cell is 16 units an edge unless its layout says otherwise.
constexpr double DEFAULT_CELL_UNITS = 16;
constexpr int32_t ROTATIONS_PER_TURN = 4;

bool IsSpawnItem(const CatalogPrices& catalogues, const std::string& catalogId) {
    const auto& items = catalogues.Catalogue(WORLD_ITEMS);
    const auto found = items.find(catalogId);
    if (found == items.end()) {
        return false;
    }
    const int32_t type = static_cast<int32_t>(found->second.number("Type"));
    return type == SpawnPoints::TYPE_SPAWN_POINT || type == SpawnPoints::TYPE_RESPAWN_POINT;
}

}  // namespace

SpawnPoints SpawnPoints::OfWorld(const std::vector<PlacedItem>& items, const std::string& layoutId,
                                 const CatalogPrices& catalogues) {
    const auto& layouts = catalogues.Catalogue(VOXEL_LAYOUTS);
    const auto layout = layouts.find(layoutId);
    const CatalogPrice none;
    const CatalogPrice& shape = layout == layouts.end() ? none : layout->second;
    const double cell = shape.number("ChunkGridSize") > 0 ? shape.number("ChunkGridSize") : DEFAULT_CELL_UNITS;
    std::vector<SpawnPoint> points;
    for (const PlacedItem& item : items) {
        if (!IsSpawnItem(catalogues, item.catalogId)) {
            continue;
        }
        SpawnPoint point;
        point.position.x = item.cell[0] * cell + shape.number("OffsetXInUnits") + cell / 2;
        point.position.y = item.cell[1] * cell + shape.number("OffsetYInUnits");
        point.position.z = item.cell[2] * cell + shape.number("OffsetZInUnits") + cell / 2;
        point.heading =
            ((item.rotation % ROTATIONS_PER_TURN) + ROTATIONS_PER_TURN) % ROTATIONS_PER_TURN * DEGREES_PER_ROTATION;
        points.push_back(point);
    }
    return SpawnPoints(std::move(points));
}

std::optional<SpawnPoint> SpawnPoints::FarthestFrom(std::span<const RoomPoint> others) const {
    const SpawnPoint* best = nullptr;
    double bestNearest = -1;
    for (const SpawnPoint& point : mPoints) {
        double nearest = std::numeric_limits<double>::infinity();
        for (const RoomPoint& other : others) {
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
