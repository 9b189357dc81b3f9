#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/multiplayer/rules/WorldGrid.h"
#include "backend/store/PlacedItemList.h"

namespace tl::backend {

class CatalogPrices;

/// A checkpoint of a course: its cell, and how near its middle a robot must come, in world units.
struct ParkourCheckpoint {
    GridCell cell{};
    RoomPoint centre;
    double range = 0;
};

/// A parkour course as a stored world's placed items lay it out: the start item (type 18), the end item (type 19)
/// and the checkpoints (type 24, their catalogue property "range") of the catalogue "worldItems".
class ParkourCourse final {
public:
    static constexpr int32_t TYPE_START = 18;
    static constexpr int32_t TYPE_END = 19;
    static constexpr int32_t TYPE_CHECKPOINT = 24;

    static ParkourCourse OfWorld(const std::vector<PlacedItem>& items, const std::string& layoutId,
                                 const CatalogPrices& catalogues);
    /// Whether the items hold a start and an end: a course that can be run.
    static bool IsRunnable(const std::vector<PlacedItem>& items, const CatalogPrices& catalogues);

    bool runnable() const { return mStart.has_value() && mEnd.has_value(); }
    const std::optional<GridCell>& start() const { return mStart; }
    const std::vector<ParkourCheckpoint>& checkpoints() const { return mCheckpoints; }
    const WorldGrid& grid() const { return mGrid; }

    /// Whether a robot stands inside the end item's cell widened by half a cell.
    bool AtEnd(const RoomPoint& position) const;
    /// The checkpoint within whose range a robot stands (the nearest of several); none elsewhere.
    std::optional<size_t> CheckpointAt(const RoomPoint& position) const;

private:
    WorldGrid mGrid;
    std::optional<GridCell> mStart;
    std::optional<GridCell> mEnd;
    std::vector<ParkourCheckpoint> mCheckpoints;
};

}  // namespace tl::backend
