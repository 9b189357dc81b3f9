#include "backend/multiplayer/rules/SpawnPoints.h"

#include <limits>

namespace tl::backend {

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
