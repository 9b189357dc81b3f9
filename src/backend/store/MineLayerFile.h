#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "backend/store/PlacedItemList.h"

namespace tl::backend {

/// One layer of the mine as its file holds it: `rows` rows of cells from the top down, each row every x and then
/// every z, with the tile code and the crystal code of each cell, and the layer's placed items, whose rows count
/// from the layer's bottom row so that a layer may lie at any depth.
struct MineLayer {
    int32_t rows = 0;
    int32_t width = 0;
    int32_t depth = 0;
    std::vector<int16_t> tiles;
    std::vector<uint8_t> crystals;
    std::vector<PlacedItem> items;

    /// The index of a cell of the layer: row from the layer's top, then x, then z.
    size_t IndexOf(int32_t row, int32_t x, int32_t z) const;
};

/// The backend's own reader of mining layer files (version 3), bounded as the client's reader is: one zlib stream
/// of a version byte, the row count, the cells (int16 tile, byte crystal) and the placed-item list behind its
/// length. A layer reads wholly or not at all.
class MineLayerFile final {
public:
    static constexpr int32_t VERSION = 3;
    static constexpr size_t INFLATE_LIMIT = 64 * 1024 * 1024;
    /// No layer is taller than the tallest mine.
    static constexpr int32_t MAX_ROWS = 144;
    /// The codes of crystals, 0 being none.
    static constexpr int32_t FIRST_CRYSTAL_CODE = 5;
    static constexpr int32_t LAST_CRYSTAL_CODE = 20;
    /// Layer files larger than this are not read.
    static constexpr uintmax_t MAX_FILE_BYTES = 16 * 1024 * 1024;
    /// Where the content compiler writes the layer of a view id, below the content folder.
    static constexpr std::string_view FOLDER = "assets/mining";
    static constexpr std::string_view EXTENSION = ".layer";

    /// A layer of a mine `width` cells wide and `depth` deep; none for bytes that do not read.
    static std::optional<MineLayer> Read(std::span<const uint8_t> bytes, int32_t width, int32_t depth);
    /// The layer file of a layer's view id in a content folder; none when missing or unreadable. A view id that
    /// is not a plain name reads nothing.
    static std::optional<MineLayer> Load(const std::filesystem::path& contentDir, std::string_view viewId,
                                         int32_t width, int32_t depth);
};

}  // namespace tl::backend
