#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "backend/multiplayer/rules/RoomPlayer.h"

namespace tl::backend {

class CatalogPrices;
struct PlacedItem;

/// A place where a robot comes back into the world: a spawn item of the stored world, facing its heading.
struct SpawnPoint {
    RoomPoint position;
    /// Degrees about the vertical axis, as "he" carries it.
    int32_t heading = 0;
};

/// The spawn points of a room's world, and the choice of one for a player who comes back.
class SpawnPoints final {
public:
    // World-item types of the catalogue "worldItems" where robots come back: the spawn point and the respawn point.
    static constexpr int32_t TYPE_SPAWN_POINT = 10;
    static constexpr int32_t TYPE_RESPAWN_POINT = 32;
    static constexpr int32_t DEGREES_PER_ROTATION = 90;

    SpawnPoints() = default;
    explicit SpawnPoints(std::vector<SpawnPoint> points) : mPoints(std::move(points)) {}

    /// The spawn items among a stored world's placed items, in world units: the middle of the item's cell, at its
    /// floor, moved by the offset of the world's voxel layout; facing a quarter turn a rotation step.
    static SpawnPoints OfWorld(const std::vector<PlacedItem>& items, const std::string& layoutId,
                               const CatalogPrices& catalogues);

    bool empty() const { return mPoints.empty(); }
    const std::vector<SpawnPoint>& all() const { return mPoints; }

    /// The point whose nearest other player is farthest away (the first such point among equals); any point when
    /// nobody else is there; none for a world without spawn points.
    std::optional<SpawnPoint> FarthestFrom(std::span<const RoomPoint> others) const;

private:
    std::vector<SpawnPoint> mPoints;
};

}  // namespace tl::backend
