/*
 * Stacks the drawn layers into flat arrays of tiles and crystals and answers questions about
 * single cells. Stack is the one way to a filled mine: it copies each layer, shifts the layer's
 * items to world rows and lays the bedrock last. The public cell methods check Contains before
 * they use IndexOf, so a cell outside reads as empty and writes to it do nothing. CentreOf and
 * CellAt turn cells into world points and back through the shape's grid.
 */
#include "backend/multiplayer/rules/mining/Mine.h"

#include <cmath>

#include "base/Numbers.h"

namespace tl::backend {

std::optional<Mine> Mine::Stack(const MineShape& shape, std::vector<MineLayer> layers) {
    if (shape.width < 1 || shape.height < 1 || shape.depth < 1 || layers.empty()) {
        return std::nullopt;
    }
    Mine mine;
    mine.mShape = shape;
    const size_t cells = static_cast<size_t>(shape.width) * shape.height * shape.depth;
    mine.mTiles.assign(cells, TILE_EMPTY);
    mine.mCrystals.assign(cells, 0);
    int32_t top = shape.height - 1;
    for (MineLayer& layer : layers) {
        // A layer of 16 rows under top row 63 ends at row 48, and the next one starts at 47.
        // Layers may end above row 0; the rows left over stay empty but for the bedrock.
        if (layer.width != shape.width || layer.depth != shape.depth || top - layer.rows + 1 < 0) {
            return std::nullopt;
        }
        mine.mLayerTops.push_back(top);
        for (int32_t row = 0; row < layer.rows; ++row) {
            for (int32_t x = 0; x < shape.width; ++x) {
                for (int32_t z = 0; z < shape.depth; ++z) {
                    const size_t from = layer.IndexOf(row, x, z);
                    const size_t to = mine.IndexOf({x, top - row, z});
                    mine.mTiles[to] = layer.tiles[from];
                    mine.mCrystals[to] = layer.crystals[from];
                }
            }
        }
        // Tiles count a layer's rows from its top down, but items count theirs from its bottom up,
        // so an item moves by the layer's lowest world row.
        const int32_t bottom = top - layer.rows + 1;
        for (PlacedItem& item : layer.items) {
            item.cell[1] += bottom;
            for (GridCell& taken : item.cells) {
                taken[1] += bottom;
            }
            if (item.connected) {
                (*item.connected)[1] += bottom;
            }
            mine.mItems.push_back(std::move(item));
        }
        top -= layer.rows;
    }
    // The bottom row is the bedrock that the client lays under every mine.
    for (int32_t x = 0; x < shape.width; ++x) {
        for (int32_t z = 0; z < shape.depth; ++z) {
            // Written after the layers, so that it replaces whatever tile and crystal they had in
            // row 0.
            mine.mTiles[mine.IndexOf({x, 0, z})] = BEDROCK_TILE;
            mine.mCrystals[mine.IndexOf({x, 0, z})] = 0;
        }
    }
    return mine;
}

bool Mine::Contains(const GridCell& cell) const {
    return cell[0] >= 0 && cell[0] < mShape.width && cell[1] >= 0 && cell[1] < mShape.height && cell[2] >= 0 &&
           cell[2] < mShape.depth;
}

// z runs fastest, then x, then y: with width 32 and depth 16, cell {2, 1, 3} is (1 * 32 + 2) * 16
// + 3 = 547. The cell must lie inside, as nothing is checked here.
size_t Mine::IndexOf(const GridCell& cell) const {
    return (static_cast<size_t>(cell[1]) * static_cast<size_t>(mShape.width) + static_cast<size_t>(cell[0])) *
               static_cast<size_t>(mShape.depth) +
           static_cast<size_t>(cell[2]);
}

int32_t Mine::TileAt(const GridCell& cell) const {
    return Contains(cell) ? mTiles[IndexOf(cell)] : TILE_EMPTY;
}

void Mine::SetTile(const GridCell& cell, int32_t tile) {
    if (Contains(cell)) {
        mTiles[IndexOf(cell)] = static_cast<int16_t>(tile);
    }
}

int32_t Mine::CrystalAt(const GridCell& cell) const {
    return Contains(cell) ? mCrystals[IndexOf(cell)] : 0;
}

void Mine::Clear(const GridCell& cell) {
    if (!Contains(cell)) {
        return;
    }
    const size_t index = IndexOf(cell);
    // A cell that is cleared twice is remembered once.
    if (mTiles[index] != TILE_EMPTY) {
        mCleared.push_back(cell);
    }
    mTiles[index] = TILE_EMPTY;
    mCrystals[index] = 0;
}

int32_t Mine::DepthOf(int32_t y) const {
    return mShape.height - y - ToInt32(mShape.grid.cellUnits);
}

int32_t Mine::LayerOf(int32_t y) const {
    int32_t layer = 0;
    for (size_t index = 0; index < mLayerTops.size(); ++index) {
        // The tops fall from layer to layer, so the last match is the layer: with tops 63, 47 and
        // 31, row 40 passes the first two and gives 1. A row above every top gives 0.
        if (y <= mLayerTops[index]) {
            layer = static_cast<int32_t>(index);
        }
    }
    return layer;
}

RoomPoint Mine::CentreOf(const GridCell& cell) const {
    const double half = mShape.grid.cellUnits / 2;
    return RoomPoint{cell[0] * mShape.grid.cellUnits + mShape.grid.offset.x + half,
                     cell[1] * mShape.grid.cellUnits + mShape.grid.offset.y + half,
                     cell[2] * mShape.grid.cellUnits + mShape.grid.offset.z + half};
}

GridCell Mine::CellAt(const RoomPoint& point) const {
    const auto axis = [&](double value, double offset) {
        // Rounds down, not towards zero: a point just below the offset falls in cell -1, which
        // Contains refuses, and not in cell 0.
        return ToInt32(std::floor((value - offset) / mShape.grid.cellUnits));
    };
    return {axis(point.x, mShape.grid.offset.x), axis(point.y, mShape.grid.offset.y),
            axis(point.z, mShape.grid.offset.z)};
}

}  // namespace tl::backend
