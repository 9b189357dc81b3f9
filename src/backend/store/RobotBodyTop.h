#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "backend/store/PlacedItemList.h"

namespace tl::backend {

/// The backend's reader of the height map of a stored robot body (chunk data of version 3), bounded as the
/// client's decoder is: inflation has a limit and the map's count is checked against its block.
class RobotBodyTop final {
public:
    static constexpr int32_t CHUNK_VERSION = 3;
    static constexpr size_t INFLATE_LIMIT = 16 * 1024 * 1024;

    /// The top cell of the body's highest column, the first of equals in x-then-z order, as the game finds it;
    /// (0, 0, 0) for a body whose columns are all at the floor. None when the data does not read.
    static std::optional<GridCell> HighestCell(std::span<const uint8_t> chunk, int32_t chunkVersion);
};

}  // namespace tl::backend
