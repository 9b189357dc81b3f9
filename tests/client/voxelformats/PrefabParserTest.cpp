/*
 * Exports blocks of a voxel world as compressed prefab bytes, reads them back and compares the
 * record cell by cell. The current format is version 3; one legacy writer serves the readers of
 * versions 0 to 2. Several tests build or cut the inflated bytes by hand, which fixes the layout:
 * a header of 12 bytes, then one block each for tiles, shapes, rotations and colours. Damaged
 * input has to end in an error, and input a field is too small for has to be refused on writing.
 */
#include <gtest/gtest.h>

#include <set>

#include "base/ByteArray.h"
#include "client/utils/voxel/formats/prefabs/PrefabDataCodec.h"
#include "client/utils/voxel/formats/prefabs/PrefabParser.h"
#include "client/utils/voxel/formats/prefabs/PrefabParserLegacy.h"
#include "client/utils/voxel/prefabs/PrefabCompositionData.h"
#include "client/voxel/VoxelTestWorld.h"

namespace tl {
namespace {

using test::MakeWorld;
using test::PLAIN_BLOCK;
using test::PutBlock;
using test::STONE_BLOCK;

// A failed import is reported without ending the test, and an empty record is returned so that the
// caller can still dereference it. Tests check the number of entries before they index into them.
Ref<PrefabCompositionData> Read(int32_t version, const Bytes& bytes) {
    auto read = PrefabParser::Import(version, bytes);
    EXPECT_TRUE(read.ok()) << read.error();
    return read.ok() ? read.value() : New<PrefabCompositionData>();
}

TEST(PrefabParserTest, TheBoxStartsAtTheLowestFirstBlock) {
    auto world = MakeWorld(1, 1, 1);
    PutBlock(*world, 1, 0, 4, PLAIN_BLOCK);
    // With the block before it this spans x 0 to 1, y 0 to 2 and z 0 to 4, hence a box of 2 x 3 x
    // 5 with 30 cells.
    PutBlock(*world, 0, 2, 0, STONE_BLOCK, 1, 4, 0x336699);
    CompositionDataEntry marker(0, 0, 0, ChunkConstants::VOXEL_TYPE_MESH);
    world->SetVoxelData(1, 1, 1, marker, true, false, false, false);
    // This marker lies far outside the two blocks. Were it counted, the box would reach to 9 on
    // every axis.
    world->SetVoxelData(9, 9, 9, marker, true, false, false, false);

    auto exported = PrefabParser::Export(*world);
    ASSERT_TRUE(exported.ok());
    const auto prefab = Read(PrefabParser::VERSION_3, exported.value());
    EXPECT_EQ(std::tie(prefab->pWidth, prefab->pHeight, prefab->pDepth), std::make_tuple(2, 3, 5));
    // The base is the place of the lower of the two blocks, at y 0, and not the corner of the box
    // at 0, 0, 0.
    EXPECT_EQ(std::tie(prefab->pBaseX, prefab->pBaseY, prefab->pBaseZ), std::make_tuple(1, 0, 4));
    EXPECT_EQ(std::tie(prefab->pCorrectedBaseX, prefab->pCorrectedBaseY, prefab->pCorrectedBaseZ),
              std::make_tuple(1, 0, 4));
    ASSERT_EQ(prefab->pEntries.size(), 30u);
    // Entries run y, then x, then z, each at its own cell.
    EXPECT_EQ(std::tie(prefab->pEntries[1].pX, prefab->pEntries[1].pY, prefab->pEntries[1].pZ),
              std::make_tuple(0, 0, 1));
    // The index is z + x * 5 + y * 10, as a row along z has 5 cells and a level has 2 * 5. The
    // stone at 0, 2, 0 is entry 20, the marker at 1, 1, 1 is entry 16.
    const CompositionDataEntry& stone = prefab->pEntries[0 + 0 * 5 + 2 * 10];
    EXPECT_EQ(stone.pTileId, STONE_BLOCK);
    EXPECT_EQ(stone.pColor, 0x336699);
    // The item marker between the blocks is stored as an empty cell; the one outside does not widen the box.
    const CompositionDataEntry& marked = prefab->pEntries[1 + 1 * 5 + 1 * 10];
    EXPECT_EQ(marked.pTileId, 0);
    EXPECT_EQ(marked.pColor, -1);
    world->Dispose();
}

TEST(PrefabParserTest, AreasLeaveOutTheirFloorAndWorldsWithoutBlocksGiveNoBytes) {
    auto world = MakeWorld(1, 1, 1);
    PutBlock(*world, 5, 2, 7, PLAIN_BLOCK);
    PutBlock(*world, 6, 5, 7, PLAIN_BLOCK);
    auto area = PrefabParser::Export(*world, PrefabAreaConfig(4, 0, 4, 6, 3));
    ASSERT_TRUE(area.ok());
    const auto prefab = Read(PrefabParser::VERSION_3, area.value());
    EXPECT_EQ(prefab->pEntries.size(), 1u);
    // The block at y 2 is left out and the one at 6, 5, 7 remains. Its base is counted from the
    // start of the area at 4, 0, 4, which gives 2, 5, 3.
    EXPECT_EQ(std::tie(prefab->pBaseX, prefab->pBaseY, prefab->pBaseZ), std::make_tuple(2, 5, 3));

    auto empty = MakeWorld(1, 1, 1);
    auto none = PrefabParser::Export(*empty);
    ASSERT_TRUE(none.ok());
    // A world without blocks is a success with no bytes. Importing no bytes is an error, so a
    // caller has to tell this case apart before reading the result back.
    EXPECT_TRUE(none.value().empty());
    world->Dispose();
    empty->Dispose();
}

TEST(PrefabParserTest, OlderVersionsStoreOneByteATileAndOptionalBlocksDefault) {
    auto world = MakeWorld(1, 1, 1);
    PutBlock(*world, 2, 3, 4, STONE_BLOCK, 1, 4);
    PutBlock(*world, 3, 3, 4, PLAIN_BLOCK);
    const Bytes legacy = PrefabParserLegacy().Export(*world).value();
    const Bytes current = PrefabParser::Export(*world).value();
    // The same legacy bytes have to read alike under all three older version numbers and match
    // what version 3 gives for the same world.
    for (const int32_t version : {PrefabParser::VERSION_0, PrefabParser::VERSION_1, PrefabParser::VERSION_2}) {
        const auto old = Read(version, legacy);
        const auto now = Read(PrefabParser::VERSION_3, current);
        ASSERT_EQ(old->pEntries.size(), now->pEntries.size());
        for (size_t i = 0; i < old->pEntries.size(); ++i) {
            EXPECT_EQ(old->pEntries[i].pTileId, now->pEntries[i].pTileId);
            EXPECT_EQ(old->pEntries[i].pRotation, now->pEntries[i].pRotation);
        }
    }
    // The bytes are good for version 3, so it is the unknown version number that is refused.
    EXPECT_FALSE(PrefabParser::Import(4, current).ok());

    // Only the header and the tiles: shapes and rotations 0, colours none.
    ByteArray bare;
    // The sizes are packed one to a byte: 1, 1 and 2 make two cells, so two tiles have to follow
    // the header.
    bare.writeInt(1 | 1 << 8 | 2 << 16);
    bare.writeInt(0);
    bare.writeInt(0);
    bare.writeShort(PLAIN_BLOCK);
    bare.writeShort(STONE_BLOCK);
    bare.compress();
    const auto read = Read(PrefabParser::VERSION_3, bare.bytes());
    ASSERT_EQ(read->pEntries.size(), 2u);
    EXPECT_EQ(read->pEntries[1].pTileId, STONE_BLOCK);
    EXPECT_EQ(read->pEntries[1].pColor, -1);
    EXPECT_EQ(read->pEntries[1].pShape, 0);
    world->Dispose();
}

TEST(PrefabParserTest, DamagedDataFailsInsteadOfGivingAHalfRecord) {
    auto world = MakeWorld(1, 1, 1);
    PutBlock(*world, 2, 3, 4, STONE_BLOCK, 1, 4, 0x112233);
    PutBlock(*world, 4, 5, 6, PLAIN_BLOCK);
    ByteArray inflated(PrefabParser::Export(*world).value());
    inflated.uncompress();
    const Bytes plain = inflated.bytes();
    // A box of 3 x 3 x 3 cells: the optional blocks may end after the tiles, the shapes or the rotations.
    const size_t cells = 27;
    // With 27 cells the tiles end at byte 66, the shapes at 93 and the rotations at 120. A cut at
    // any other length leaves a block half written and has to fail. The loop stops before the full
    // length, which is therefore not in the set.
    const std::set<size_t> wholeBlocks = {12 + 2 * cells, 12 + 3 * cells, 12 + 4 * cells};
    for (size_t cut = 0; cut < plain.size(); ++cut) {
        ByteArray shortened(std::span<const uint8_t>(plain.data(), cut));
        // Compressed again, the piece inflates without trouble, so the result depends on the
        // prefab reader noticing where the data ends.
        shortened.compress();
        EXPECT_EQ(PrefabParser::Import(PrefabParser::VERSION_3, shortened.bytes()).ok(), wholeBlocks.contains(cut))
            << "cut at " << cut;
    }
    EXPECT_FALSE(PrefabParser::Import(PrefabParser::VERSION_3, Bytes{}).ok());
    EXPECT_FALSE(PrefabParser::Import(PrefabParser::VERSION_3, Bytes{9, 9, 9}).ok());

    struct BadCell {
        const char* what;
        int32_t size;
        int32_t shape;
        int32_t rotation;
    };
    // The shape and the rotation are tried in an ordinary box of one cell, where the data has the
    // right length and the value itself has to be refused.
    const BadCell cases[] = {{"an edge past the readers' limit", 65 | 1 << 8 | 1 << 16, 0, 0},
                             {"an empty box", 0, 0, 0},
                             {"an unknown shape", 1 | 1 << 8 | 1 << 16, 9, 0},
                             {"a rotation past the codes", 1 | 1 << 8 | 1 << 16, 0, 64}};
    for (const BadCell& bad : cases) {
        ByteArray bytes;
        bytes.writeInt(bad.size);
        bytes.writeInt(0);
        bytes.writeInt(0);
        bytes.writeShort(PLAIN_BLOCK);
        bytes.writeByte(bad.shape);
        bytes.writeByte(bad.rotation);
        // The colours come last, four bytes a cell, and -1 stands for no colour.
        bytes.writeInt(-1);
        bytes.compress();
        EXPECT_FALSE(PrefabParser::Import(PrefabParser::VERSION_3, bytes.bytes()).ok()) << bad.what;
    }
    world->Dispose();
}

TEST(PrefabParserTest, TheWriterRefusesWhatItsFieldsCannotHold) {
    auto wide = MakeWorld(17, 1, 1);
    PutBlock(*wide, 0, 0, 0, PLAIN_BLOCK);
    // Blocks at x 0 and x 260 span 261 cells, more than the 255 that one byte of the packed size
    // can hold.
    PutBlock(*wide, 260, 0, 0, PLAIN_BLOCK);
    EXPECT_FALSE(PrefabParser::Export(*wide).ok());
    wide->Dispose();

    auto world = MakeWorld(1, 1, 1);
    // Tile 300 fits the two bytes of version 3 but not the single byte of the legacy format, so
    // only the legacy writer refuses it.
    PutBlock(*world, 0, 0, 0, 300);
    EXPECT_TRUE(PrefabParser::Export(*world).ok());
    EXPECT_FALSE(PrefabParserLegacy().Export(*world).ok());
    world->Dispose();
}

}  // namespace
}  // namespace tl
