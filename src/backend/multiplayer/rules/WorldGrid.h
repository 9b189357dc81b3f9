#pragma once

#include <string>

#include "backend/multiplayer/rules/RoomPlayer.h"
#include "backend/store/PlacedItemList.h"

namespace tl::backend {

class CatalogPrices;

/// Where the cells of a world's voxel layout lie in world units: the cell edge and the layout's offset.
struct WorldGrid {
    /// A world cell is 16 units an edge unless its layout says otherwise.
    static constexpr double DEFAULT_CELL_UNITS = 16;

    double cellUnits = DEFAULT_CELL_UNITS;
    RoomPoint offset;

    /// The grid of a layout of the catalogue "voxelLayouts"; the default grid for a layout it lacks.
    static WorldGrid Of(const std::string& layoutId, const CatalogPrices& catalogues);

    /// The middle of a cell's floor.
    RoomPoint FloorCentre(const GridCell& cell) const;
    /// Whether a point lies in a cell's box widened by `margin` units on every side.
    bool Contains(const GridCell& cell, const RoomPoint& point, double margin) const;
};

}  // namespace tl::backend
