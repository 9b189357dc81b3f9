/*
 * Finds the highest column of a stored robot body from the height map at the front of its inflated
 * chunk data. `HighestCell` checks the version, inflates and turns a `DecodeError` into an empty
 * optional, while `HighestOf` does the reading.
 */
#include "backend/store/RobotBodyTop.h"

#include "base/ByteArray.h"
#include "base/DecodeError.h"
#include "base/Log.h"

namespace tl::backend {
namespace {

constexpr size_t COUNT_BYTES = 4;
constexpr size_t HEIGHT_BYTES = 2;

struct BodySize {
    int32_t width = 0;
    int32_t height = 0;
    int32_t depth = 0;
    int32_t chunkSize = 0;
};

GridCell HighestOf(ByteArray& data) {
    BodySize size;
    size.width = data.readUnsignedByte();
    size.height = data.readUnsignedByte();
    size.depth = data.readUnsignedByte();
    size.chunkSize = data.readUnsignedByte();
    const int32_t block = data.readInt();
    // The block's size includes its 4-byte count; a smaller value would make the subtraction below
    // wrap around.
    if (block < static_cast<int32_t>(COUNT_BYTES)) {
        throw DecodeError("a height block without its count");
    }
    data.require(static_cast<size_t>(block), "the height block");
    const int32_t count = data.readInt();
    // A depth or chunk size of 0 leaves no columns, so only a count of 0 passes and the divisions
    // below are never reached.
    const int64_t columnsPerDepth = static_cast<int64_t>(size.depth) * size.chunkSize;
    const int64_t columns = static_cast<int64_t>(size.width) * size.chunkSize * columnsPerDepth;
    if (count < 0 || count > columns || static_cast<size_t>(count) * HEIGHT_BYTES > block - COUNT_BYTES) {
        throw DecodeError("more heights than the body has columns");
    }
    GridCell highest{};
    int32_t best = 0;
    for (int32_t column = 0; column < count; ++column) {
        const int32_t top = data.readShort();
        // Strictly greater, so the first of equal columns holds.
        if (top > best) {
            best = top;
            // Columns run along z first: with depth 2 and chunk size 16, column 70 is x 2, z 6.
            highest = {static_cast<int32_t>(column / columnsPerDepth), top,
                       static_cast<int32_t>(column % columnsPerDepth)};
        }
    }
    return highest;
}

}  // namespace

std::optional<GridCell> RobotBodyTop::HighestCell(std::span<const uint8_t> chunk, int32_t chunkVersion) {
    if (chunkVersion != CHUNK_VERSION || chunk.empty()) {
        return std::nullopt;
    }
    try {
        ByteArray data(chunk);
        data.uncompress(INFLATE_LIMIT);
        return HighestOf(data);
    } catch (const DecodeError& error) {
        LogInfo("store: a robot body does not read: {}", error.what());
        return std::nullopt;
    }
}

}  // namespace tl::backend
