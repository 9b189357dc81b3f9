// The item bar's stored form: made from the content's voxels, read back into entries of the catalogues' own items.
#include <gtest/gtest.h>

#include "base/ByteArray.h"
#include "client/commonui/ui/itemselector/BaseItemSelectorItemData.h"
#include "client/online/catalogs/CatalogSpace.h"
#include "client/utils/voxel/formats/items/ItemSelectorParser.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"
#include "client/voxel/VoxelTestWorld.h"

namespace tl {
namespace {

// Six dirt blocks, three stone blocks in 0x336699 and one plain stone give three entries in the
// order 6, 3, 1. Stone appears twice because entries are split by colour as well as by tile.
TEST(ItemSelectorBytesTest, BlocksComeBackByColourTheMostUsedFirst) {
    auto world = test::MakeWorld(1, 1, 1);
    for (int32_t x = 0; x < 6; ++x) {
        test::PutBlock(*world, x, 0, 0, test::DIRT_BLOCK);
    }
    for (int32_t x = 0; x < 3; ++x) {
        test::PutBlock(*world, x, 1, 0, test::STONE_BLOCK, 0, 0, 0x336699);
    }
    test::PutBlock(*world, 0, 2, 0, test::STONE_BLOCK);
    const std::optional<std::vector<Ref<BaseItemSelectorItemData>>> entries =
        ItemSelectorParser::FromByteArray(ItemSelectorParser::ToByteArray(nullptr, world));
    ASSERT_TRUE(entries.has_value());
    ASSERT_EQ(entries->size(), 3u);
    const auto tileOf = [](const Ref<BaseItemSelectorItemData>& entry) {
        return As<BaseBlockCatalogItemValueObject>(entry->pData)->TileId;
    };
    EXPECT_EQ(tileOf((*entries)[0]), test::DIRT_BLOCK);
    EXPECT_EQ(tileOf((*entries)[1]), test::STONE_BLOCK);
    EXPECT_EQ((*entries)[1]->pColors, (std::vector<uint32_t>{0x336699}));
    EXPECT_EQ(tileOf((*entries)[2]), test::STONE_BLOCK);
    world->Dispose();
}

TEST(ItemSelectorBytesTest, UnknownIdsAreDroppedAndOtherVersionsOrEmptyBytesReadAsNone) {
    test::LoadStarterBlocks();
    // Builds a bar by hand: a version byte, a short for the count, then for each entry a catalogue
    // space byte, an int id and a byte of 0 for no colours.
    auto bar = [](int32_t version, int32_t count, int32_t uniqueId) {
        ByteArray bytes;
        bytes.writeByte(version);
        bytes.writeShort(count);
        // At most two entries are written whatever the count says, so a count of 3 announces 3 + 3
        // * 6 = 21 bytes while only 15 are there.
        for (int32_t index = 0; index < std::min(count, 2); ++index) {
            bytes.writeByte(CatalogSpace::CATALOG_SPACE_BLOCK.Value);
            bytes.writeInt(uniqueId);
            bytes.writeByte(0);
        }
        return bytes.takeBytes();
    };
    const std::optional<std::vector<Ref<BaseItemSelectorItemData>>> unknown =
        ItemSelectorParser::FromByteArray(bar(1, 2, 987654));
    // A bar whose ids are all unknown still reads as a bar, just an empty one; the cases below
    // give no value at all, and callers can tell the two apart.
    ASSERT_TRUE(unknown.has_value());
    EXPECT_TRUE(unknown->empty());
    // In turn: another version, a count of 49, a count beyond the entries that follow, and no
    // bytes, where even the version is absent.
    EXPECT_FALSE(ItemSelectorParser::FromByteArray(bar(2, 0, 0)).has_value());
    EXPECT_FALSE(ItemSelectorParser::FromByteArray(bar(1, 49, 0)).has_value());
    EXPECT_FALSE(ItemSelectorParser::FromByteArray(bar(1, 3, 0)).has_value());
    EXPECT_FALSE(ItemSelectorParser::FromByteArray({}).has_value());
}

}  // namespace
}  // namespace tl
