/*
 * Turns a layout's catalogue entry into a cell edge and an offset, with which whole-numbered cells
 * are placed in world units and points are tested against a cell's box.
 */
#include "backend/multiplayer/rules/WorldGrid.h"

#include "backend/store/CatalogPrices.h"

namespace tl::backend {
namespace {

constexpr const char* GRID_VOXEL_LAYOUTS = "voxelLayouts";

}  // namespace

WorldGrid WorldGrid::Of(const std::string& layoutId, const CatalogPrices& catalogues) {
    const auto& layouts = catalogues.Catalogue(GRID_VOXEL_LAYOUTS);
    const auto layout = layouts.find(layoutId);
    WorldGrid grid;
    if (layout == layouts.end()) {
        return grid;
    }
    const CatalogPrice& shape = layout->second;
    if (shape.number("ChunkGridSize") > 0) {
        grid.cellUnits = shape.number("ChunkGridSize");
    }
    // The offset is taken even when the size above is not positive and the default edge stays.
    grid.offset =
        RoomPoint{shape.number("OffsetXInUnits"), shape.number("OffsetYInUnits"), shape.number("OffsetZInUnits")};
    return grid;
}

RoomPoint WorldGrid::FloorCentre(const GridCell& cell) const {
    // Half an edge is added on x and z alone: with edge 16 and zero offset, cell {2, 0, 1} gives
    // (40, 0, 24).
    return RoomPoint{cell[0] * cellUnits + offset.x + cellUnits / 2, cell[1] * cellUnits + offset.y,
                     cell[2] * cellUnits + offset.z + cellUnits / 2};
}

bool WorldGrid::Contains(const GridCell& cell, const RoomPoint& point, double margin) const {
    const auto within = [&](double value, int32_t index, double origin) {
        // Edge 16, origin 0 and margin 2 make index 1 span 14 to 34, both ends included.
        const double low = index * cellUnits + origin - margin;
        return value >= low && value <= low + cellUnits + 2 * margin;
    };
    return within(point.x, cell[0], offset.x) && within(point.y, cell[1], offset.y) &&
           within(point.z, cell[2], offset.z);
}

}  // namespace tl::backend
