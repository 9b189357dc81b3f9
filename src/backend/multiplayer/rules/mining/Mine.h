#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "backend/multiplayer/rules/WorldGrid.h"
#include "backend/store/MineLayerFile.h"
#include "backend/store/PlacedItemList.h"

namespace tl::backend {

/// The size of a mine in cells and where its cells lie in world units.
struct MineShape {
    int32_t width = 0;
    int32_t height = 0;
    int32_t depth = 0;
    /// Cells a chunk edge: the top chunk layer is never dug.
    int32_t chunkSize = 16;
    WorldGrid grid;
};

/// The mine of one round: the layers' cells stacked from the top of the world down, the crystal hidden in each
/// cell, and the items that the layers place. The room alone changes it; every cleared cell is remembered in order
/// so that a player who comes later is told of each.
class Mine final {
public:
    static constexpr int32_t TILE_EMPTY = 0;
    /// A cell that a placed item takes, such as a chest's: minable only as that item.
    static constexpr int32_t TILE_TAKEN = 1;
    /// The first tile code of a block.
    static constexpr int32_t FIRST_BLOCK_TILE = 10;
    /// The bottom row, which the client lays and nothing removes.
    static constexpr int32_t BEDROCK_TILE = 140;

    /// The mine of `layers`, the top one first, each filling the rows below those before it; none when the layers
    /// do not fit the shape or the shape is empty.
    static std::optional<Mine> Stack(const MineShape& shape, std::vector<MineLayer> layers);

    const MineShape& shape() const { return mShape; }
    bool Contains(const GridCell& cell) const;
    /// Whether a cell lies in the top chunk layer, which is never dug.
    bool InTopLayer(int32_t y) const { return y >= mShape.height - mShape.chunkSize; }
    /// The tile code of a cell; empty outside the mine.
    int32_t TileAt(const GridCell& cell) const;
    void SetTile(const GridCell& cell, int32_t tile);
    /// The crystal code of a cell, 0 for none.
    int32_t CrystalAt(const GridCell& cell) const;
    /// Empties a cell and its crystal; a cell that was not empty joins the cleared cells.
    void Clear(const GridCell& cell);
    const std::vector<GridCell>& cleared() const { return mCleared; }

    /// The rows below the top of the world, counted as the client counts them: the world's rows minus the row minus
    /// the grid's size.
    int32_t DepthOf(int32_t y) const;
    /// The index of the layer that holds a row, the top one 0.
    int32_t LayerOf(int32_t y) const;
    /// The middle of a cell, in world units.
    RoomPoint CentreOf(const GridCell& cell) const;
    /// The cell that holds a point.
    GridCell CellAt(const RoomPoint& point) const;

    /// Every item that the layers place, in layer order.
    const std::vector<PlacedItem>& items() const { return mItems; }

private:
    size_t IndexOf(const GridCell& cell) const;

    MineShape mShape;
    std::vector<int16_t> mTiles;
    std::vector<uint8_t> mCrystals;
    std::vector<int32_t> mLayerTops;  // the top row of each layer, from the top one down
    std::vector<GridCell> mCleared;
    std::vector<PlacedItem> mItems;
};

}  // namespace tl::backend
