#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "backend/multiplayer/rules/RoomPlayer.h"

namespace tl::backend {

/// A place where a robot comes back into the world: a spawn item of the stored world, facing its heading.
struct SpawnPoint {
    RoomPoint position;
    /// Degrees about the vertical axis, as "he" carries it.
    int32_t heading = 0;
};

/// The spawn points of a room's world, and the choice of one for a player who comes back.
class SpawnPoints final {
public:
    SpawnPoints() = default;
    explicit SpawnPoints(std::vector<SpawnPoint> points) : mPoints(std::move(points)) {}

    bool empty() const { return mPoints.empty(); }
    const std::vector<SpawnPoint>& all() const { return mPoints; }

    /// The point whose nearest other player is farthest away (the first such point among equals); any point when
    /// nobody else is there; none for a world without spawn points.
    std::optional<SpawnPoint> FarthestFrom(std::span<const RoomPoint> others) const;

private:
    std::vector<SpawnPoint> mPoints;
};

}  // namespace tl::backend
