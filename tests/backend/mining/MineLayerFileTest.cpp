// The backend's reader of mining layer files, against hand-made layers and the content compiler's own.
#include <gtest/gtest.h>

#include "backend/store/MineLayerFile.h"
#include "base/ByteArray.h"
#include "base/Zlib.h"

namespace tl::backend::test {
namespace {

// Builds tiny layers byte by byte, deflates them and hands them to the layer reader, then loads a
// layer that the content compiler wrote. The reader answers with a whole layer or with nothing, so
// the first test sets one good layer against several broken ones. The second test needs the
// compiled content to stand under the source directory.
constexpr int32_t WIDTH = 2;
constexpr int32_t DEPTH = 3;

/// A layer of `rows` rows whose cells all hold the tile and crystal, with an empty item list.
Bytes LayerOf(int32_t version, int32_t rows, int16_t tile, uint8_t crystal, size_t cutBytes = 0) {
    ByteArray body;
    body.writeByte(static_cast<int8_t>(version));
    body.writeInt(rows);
    for (int32_t cell = 0; cell < rows * WIDTH * DEPTH; ++cell) {
        body.writeShort(tile);
        body.writeByte(static_cast<int8_t>(crystal));
    }
    body.writeInt(0);
    Bytes bytes = body.bytes();
    // The cut comes before deflating, so the zlib stream stays whole and the reader itself must
    // notice the missing bytes. Two rows make 1 + 4 + 12 * 3 + 4 = 45 bytes; cutting 5 takes the
    // item count and the last cell's crystal.
    bytes.resize(bytes.size() - cutBytes);
    return ZlibDeflate(bytes);
}

TEST(MineLayerFileTest, ALayerReadsWhollyOrNotAtAll) {
    const std::optional<MineLayer> layer = MineLayerFile::Read(LayerOf(3, 2, 12, 5), WIDTH, DEPTH);
    ASSERT_TRUE(layer);
    EXPECT_EQ(layer->rows, 2);
    EXPECT_EQ(layer->tiles.size(), 12U);
    EXPECT_EQ(layer->tiles[layer->IndexOf(1, 1, 2)], 12);
    EXPECT_EQ(layer->crystals[layer->IndexOf(0, 0, 0)], 5);
    EXPECT_TRUE(layer->items.empty());

    // The first four change one argument of the good layer. The one of 200 rows is written out in
    // full, so it is not refused for want of data.
    const std::vector<std::pair<const char*, Bytes>> broken = {
        {"another version", LayerOf(2, 2, 12, 5)},
        {"no rows", LayerOf(3, 0, 12, 5)},
        {"more rows than any mine", LayerOf(3, 200, 12, 5)},
        {"a crystal code below the crystals'", LayerOf(3, 2, 12, 4)},
        {"a negative tile", LayerOf(3, 2, -3, 0)},
        {"cut short", LayerOf(3, 2, 12, 5, 5)},
        {"not zlib", Bytes{1, 2, 3}},
    };
    for (const auto& [why, bytes] : broken) {
        EXPECT_FALSE(MineLayerFile::Read(bytes, WIDTH, DEPTH)) << why;
    }
    // The bytes carry no width, so the caller's sizes decide: 2 rows of 3 by 3 want 18 cells where
    // 12 were written.
    EXPECT_FALSE(MineLayerFile::Read(LayerOf(3, 2, 12, 5), WIDTH + 1, DEPTH)) << "a wider mine";
}

TEST(MineLayerFileTest, TheCompiledSurfaceLayerReadsWithItsItems) {
    const std::filesystem::path content = std::string(TL_SOURCE_DIR) + "/build/content";
    const std::optional<MineLayer> surface = MineLayerFile::Load(content, "topsoil", 64, 64);
    ASSERT_TRUE(surface) << "the content compiler's layer";
    EXPECT_EQ(surface->rows, 16);
    int32_t spawns = 0;
    for (const PlacedItem& item : surface->items) {
        spawns += item.catalogId == "world_item_spawn_point" ? 1 : 0;
        EXPECT_LT(item.cell[1], surface->rows) << "rows count from the layer's bottom";
    }
    EXPECT_EQ(spawns, 4);
    EXPECT_FALSE(MineLayerFile::Load(content, "../app/precompiled_catalogs", 64, 64)) << "a view id is a name";
    EXPECT_FALSE(MineLayerFile::Load(content, "no_such_layer", 64, 64));
}

}  // namespace
}  // namespace tl::backend::test
