/*
 * Loads one layer of the mine from disk and turns it into cell arrays and placed items. Load
 * checks the view id and the file size, then hands the raw bytes to Read, which inflates them and
 * lets ReadLayer parse them strictly in file order. Parsing reports bad data by throwing
 * DecodeError, and Read turns that into an empty result, so callers never see a half-filled layer.
 * The width and depth come from the caller, since the file stores only its row count.
 */
#include "backend/store/MineLayerFile.h"

#include <fstream>
#include <iterator>
#include <string>

#include "base/ByteArray.h"
#include "base/Bytes.h"
#include "base/DecodeError.h"
#include "base/Log.h"

namespace tl::backend {
namespace {

// Bytes of one cell in the stream: a two-byte tile code and a one-byte crystal code.
constexpr size_t LAYER_CELL_BYTES = 3;

// Parses an already inflated stream. The order of the reads is the file format, so no read may be
// moved or left out.
MineLayer ReadLayer(ByteArray& bytes, int32_t width, int32_t depth) {
    const int8_t version = bytes.readByte();
    if (version != MineLayerFile::VERSION) {
        throw DecodeError("mining layer version " + std::to_string(version));
    }
    MineLayer layer;
    layer.width = width;
    layer.depth = depth;
    layer.rows = bytes.readInt();
    // Bounding the rows first keeps the products below small: 144 rows of 256 by 256 cells are
    // 9,437,184 cells, or 28,311,552 bytes, which is within INFLATE_LIMIT.
    if (layer.rows < 1 || layer.rows > MineLayerFile::MAX_ROWS) {
        throw DecodeError("a layer of " + std::to_string(layer.rows) + " rows");
    }
    const size_t cellCount = static_cast<size_t>(layer.rows) * static_cast<size_t>(width) * static_cast<size_t>(depth);
    // Comes before the resizes, so that a short stream claiming many rows fails before memory is
    // taken for its cells.
    bytes.require(cellCount * LAYER_CELL_BYTES, "layer cells");
    layer.tiles.resize(cellCount);
    layer.crystals.resize(cellCount);
    for (size_t index = 0; index < cellCount; ++index) {
        layer.tiles[index] = bytes.readShort();
        layer.crystals[index] = bytes.readUnsignedByte();
        const int32_t crystal = layer.crystals[index];
        if (layer.tiles[index] < 0) {
            throw DecodeError("a negative tile code");
        }
        // Codes 1 to 4 are refused as well as those above 20; only 0 may lie outside the crystal
        // range.
        if (crystal != 0 &&
            (crystal < MineLayerFile::FIRST_CRYSTAL_CODE || crystal > MineLayerFile::LAST_CRYSTAL_CODE)) {
            throw DecodeError("crystal code " + std::to_string(crystal));
        }
    }
    const int32_t listLength = bytes.readInt();
    // Must precede the casts to size_t, where -1 would become an enormous length.
    if (listLength < 0) {
        throw DecodeError("a negative item list length");
    }
    bytes.require(static_cast<size_t>(listLength), "the item list");
    const Bytes list = bytes.readBytes(static_cast<size_t>(listLength));
    std::optional<std::vector<PlacedItem>> items = PlacedItemList::Read(list, PlacedItemList::VERSION_2);
    if (!items) {
        throw DecodeError("the layer's item list does not read");
    }
    layer.items = std::move(*items);
    return layer;
}

// Accepts only ASCII letters, digits, underscore and hyphen, and refuses the empty name.
bool IsPlainName(std::string_view name) {
    if (name.empty()) {
        return false;
    }
    for (const char letter : name) {
        const bool plain = (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') ||
                           (letter >= '0' && letter <= '9') || letter == '_' || letter == '-';
        if (!plain) {
            return false;
        }
    }
    return true;
}

}  // namespace

// Follows the order in which ReadLayer fills the arrays, z running fastest. With width 4 and depth
// 3, row 1, x 2, z 1 gives (1 * 4 + 2) * 3 + 1 = 19. The arguments are not checked, so the caller
// keeps them within the layer.
size_t MineLayer::IndexOf(int32_t row, int32_t x, int32_t z) const {
    return (static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(x)) *
               static_cast<size_t>(depth) +
           static_cast<size_t>(z);
}

std::optional<MineLayer> MineLayerFile::Read(std::span<const uint8_t> bytes, int32_t width, int32_t depth) {
    if (width < 1 || depth < 1 || width > 256 || depth > 256) {
        return std::nullopt;
    }
    try {
        ByteArray inflated(bytes);
        inflated.uncompress(INFLATE_LIMIT);
        return ReadLayer(inflated, width, depth);
    } catch (const DecodeError& error) {
        LogInfo("store: a mining layer does not read: {}", error.what());
        return std::nullopt;
    }
}

std::optional<MineLayer> MineLayerFile::Load(const std::filesystem::path& contentDir, std::string_view viewId,
                                             int32_t width, int32_t depth) {
    // The id becomes part of a path; without dots or slashes it cannot lead out of FOLDER.
    if (!IsPlainName(viewId)) {
        return std::nullopt;
    }
    const std::filesystem::path file = contentDir / FOLDER / (std::string(viewId) + std::string(EXTENSION));
    std::error_code error;
    // The error_code overload reports a missing file through `error` instead of throwing.
    const uintmax_t size = std::filesystem::file_size(file, error);
    if (error || size > MAX_FILE_BYTES) {
        LogWarn("store: no readable mining layer {}", file.string());
        return std::nullopt;
    }
    std::ifstream stream(file, std::ios::binary);
    const Bytes bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    return Read(bytes, width, depth);
}

}  // namespace tl::backend
