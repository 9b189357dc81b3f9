/*
 * Checks that voxel worlds survive being written to bytes and read back, in the current layout and
 * in the legacy one. A test typically exports one manager, imports the bytes into another that
 * differs in size or content, and looks at the cells. Import is held to all or nothing: data that
 * is cut short or out of range must return false and leave the target as it was. The last test
 * runs the Python content compiler and imports its output, so it needs a working directory that
 * holds the content folder.
 */
#include <gtest/gtest.h>

#include "VoxelTestWorld.h"
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "base/ByteArray.h"
#include "base/Zlib.h"
#include "client/constants/ChunkConstants.h"
#include "client/utils/voxel/colordata/ChunkColorData.h"
#include "client/utils/voxel/formats/chunks/ChunkParser.h"
#include "client/utils/voxel/formats/chunks/ChunkParserLegacy.h"
#include "support/ExpectLog.h"

namespace tl {
namespace {

using test::DIRT_BLOCK;
using test::MakeWorld;
using test::PLAIN_BLOCK;
using test::PutBlock;

constexpr int32_t WOOD_BLOCK = 12;  // not colourable

// A small world with every channel in use: slopes, colours, an item cell and an unknown block.
Ref<ChunkManager> SampleWorld() {
    auto world = MakeWorld(2, 1, 1);
    PutBlock(*world, 1, 0, 1, PLAIN_BLOCK, 0, 0, 0xFF8800);
    // Shape comes before rotation here: shape 1 under code 31, which is 16 + 12 + 3, one quarter
    // turn about x and three each about y and z.
    PutBlock(*world, 2, 3, 1, DIRT_BLOCK, 1, 31);
    // A chunk is 16 cells wide, so from x = 17 on the blocks fall into the second chunk, and both
    // chunks have something to write.
    PutBlock(*world, 17, 5, 9, PLAIN_BLOCK);
    PutBlock(*world, 20, 2, 2, ChunkConstants::VOXEL_TYPE_MESH);
    PutBlock(*world, 30, 1, 15, 3000);
    return world;
}

void ExpectSameWorld(const ChunkManager& a, const ChunkManager& b) {
    // The loops below use the size of a to read both worlds, so a mismatch has to stop here. A
    // failed ASSERT leaves this helper alone; the calling test carries on.
    ASSERT_EQ(a.pVoxelsConfig->pWidth, b.pVoxelsConfig->pWidth);
    ASSERT_EQ(a.pVoxelsConfig->pHeight, b.pVoxelsConfig->pHeight);
    ASSERT_EQ(a.pVoxelsConfig->pDepth, b.pVoxelsConfig->pDepth);
    EXPECT_EQ(a.pTotalActiveVoxels, b.pTotalActiveVoxels);
    const VoxelConfig& config = *a.pVoxelsConfig;
    for (int32_t x = 0; x < config.pVoxelsPerWidth; ++x) {
        for (int32_t z = 0; z < config.pVoxelsPerDepth; ++z) {
            EXPECT_EQ(a.GetHeightAt(x, z), b.GetHeightAt(x, z));
            for (int32_t y = 0; y < config.pVoxelsPerHeight; ++y) {
                const CompositionDataEntry left = a.GetCompositionEntry(x, y, z);
                const CompositionDataEntry right = b.GetCompositionEntry(x, y, z);
                ASSERT_EQ(left.pTileId, right.pTileId) << x << " " << y << " " << z;
                ASSERT_EQ(left.pColor, right.pColor);
                ASSERT_EQ(left.pRotation, right.pRotation);
                ASSERT_EQ(left.pShape, right.pShape);
            }
        }
    }
}

TEST(ChunkDataFormatTest, BothLayoutsGiveTheWorldBackInAFreshManagerOfOtherSize) {
    auto world = SampleWorld();
    const Bytes current = ChunkParser::Export(*world);
    const Bytes legacy = ChunkParserLegacy().Export(*world);
    // The version is passed beside the bytes and picks the reader; 0 and 2 read the same legacy
    // bytes.
    for (const auto& [version, bytes] : {std::pair{3, current}, std::pair{0, legacy}, std::pair{2, legacy}}) {
        // The target is 1 x 2 x 3 chunks and the data 2 x 1 x 1, so the import has to replace the
        // dimensions and chunks as well as the cells.
        auto fresh = MakeWorld(1, 2, 3);
        ASSERT_TRUE(ChunkParser::Import(*fresh, version, bytes)) << version;
        ExpectSameWorld(*world, *fresh);
        EXPECT_EQ(fresh->pTotalActiveVoxels, 5);
        EXPECT_TRUE(fresh->pChunks[0]->pDirty);
    }
    EXPECT_EQ(ChunkParser::CurrentVersion(), 3);
}

TEST(ChunkDataFormatTest, EmptyChunksStayCleanAndStorageFree) {
    auto world = MakeWorld(2, 1, 1);
    PutBlock(*world, 0, 0, 0, PLAIN_BLOCK);
    auto fresh = MakeWorld(2, 1, 1);
    ASSERT_TRUE(ChunkParser::Import(*fresh, 3, ChunkParser::Export(*world)));
    // The block went into chunk 0. Chunk 1 must come through without cell storage and without the
    // dirty flag, or air would cost memory and a rebuild.
    EXPECT_EQ(fresh->pChunks[1]->pVoxelsActiveCount, 0);
    EXPECT_FALSE(fresh->pChunks[1]->pDirty);
    EXPECT_FALSE(fresh->pChunks[1]->hasStorage());
}

TEST(ChunkDataFormatTest, ImportIntoTheSameSizeKeepsCellsTheDataLeavesEmpty) {
    auto source = MakeWorld(1, 1, 1);
    PutBlock(*source, 1, 1, 1, DIRT_BLOCK);
    auto target = MakeWorld(1, 1, 1);
    PutBlock(*target, 5, 5, 5, PLAIN_BLOCK);
    // With equal dimensions the chunks are reused and the import writes just the filled cells, so
    // the result is a merge: the old block at (5, 5, 5) stays beside the new one at (1, 1, 1).
    const Chunk* before = target->pChunks[0].get();
    ASSERT_TRUE(ChunkParser::Import(*target, 3, ChunkParser::Export(*source)));
    EXPECT_EQ(target->pChunks[0].get(), before);
    EXPECT_EQ(target->GetVoxelInTile(5, 5, 5), PLAIN_BLOCK);
    EXPECT_EQ(target->GetVoxelInTile(1, 1, 1), DIRT_BLOCK);
}

TEST(ChunkDataFormatTest, UnknownVersionsAndNoDataReadNothing) {
    auto world = SampleWorld();
    const Bytes bytes = ChunkParser::Export(*world);
    auto target = MakeWorld(1, 1, 1);
    // The bytes are sound version 3 data, so the version number alone must cause the refusal.
    for (int32_t version : {4, -1}) {
        EXPECT_FALSE(ChunkParser::Import(*target, version, bytes));
        EXPECT_EQ(ChunkParser::ParseColors(version, bytes), nullptr);
    }
    EXPECT_FALSE(ChunkParser::Import(*target, 3, {}));
    // The width would be 2 if the sample's header had been applied.
    EXPECT_EQ(target->pVoxelsConfig->pWidth, 1);
}

TEST(ChunkDataFormatTest, ColourGroupsGatherColourableCellsInFirstMetOrder) {
    auto world = MakeWorld(1, 1, 1);
    PutBlock(*world, 0, 0, 0, PLAIN_BLOCK, 0, 0, 0x00FF00);
    PutBlock(*world, 1, 0, 0, DIRT_BLOCK, 0, 0, 0x00FF00);  // another block, the same colour
    PutBlock(*world, 2, 0, 0, DIRT_BLOCK);                  // its catalogue colour
    PutBlock(*world, 3, 0, 0, DIRT_BLOCK);
    PutBlock(*world, 4, 0, 0, DIRT_BLOCK);
    PutBlock(*world, 5, 0, 0, WOOD_BLOCK, 0, 0, 0x123456);
    PutBlock(*world, 6, 0, 0, ChunkConstants::VOXEL_TYPE_MESH);
    for (int32_t version : {1, 3}) {
        const Bytes bytes = version == 3 ? ChunkParser::Export(*world) : ChunkParserLegacy().Export(*world);
        Ref<ChunkColorData> groups = ChunkParser::ParseColors(version, bytes);
        ASSERT_TRUE(groups);
        // Seven cells give two groups. Those at x = 0 and 1 share 0x00FF00 although their blocks
        // differ, and x = 2 to 4 take dirt's catalogue colour 0x8A5A3C. Wood stays out even with a
        // colour set, and so does the mesh cell.
        ASSERT_EQ(groups->pGroups.size(), 2u);
        EXPECT_EQ(groups->pGroups[0]->pColor, 0x00FF00u);
        EXPECT_EQ(groups->pGroups[0]->pComposition.size(), 2u);
        // The second group begins with the cell at x = 2, y = 0, z = 0, whose index in the chunk
        // is 2.
        EXPECT_EQ(groups->pGroups[1]->pComposition[0].pVoxel, 2);
        // The largest group comes first once the colours are asked for.
        EXPECT_EQ(groups->colors(), (std::vector<uint32_t>{0x8A5A3C, 0x00FF00}));
        EXPECT_EQ(groups->pGroups[0]->pColor, 0x8A5A3Cu);
    }
}

TEST(ChunkDataFormatTest, EveryCutOfTheDataFailsAndChangesNothing) {
    auto world = SampleWorld();
    test::ExpectLoggedErrors quiet;
    const Bytes current = ChunkParser::Export(*world);
    ByteArray inflated(current);
    inflated.uncompress();
    const Bytes legacy = ChunkParserLegacy().Export(*world);
    auto target = MakeWorld(1, 1, 1);
    PutBlock(*target, 3, 3, 3, PLAIN_BLOCK);
    // All cuts share one target that holds a single block, so a partial write by one of them would
    // show in its own check and in the later ones.
    auto check = [&](int32_t version, const Bytes& bytes) {
        EXPECT_FALSE(ChunkParser::Import(*target, version, bytes)) << bytes.size();
        EXPECT_EQ(target->pVoxelsConfig->pWidth, 1);
        EXPECT_EQ(target->pTotalActiveVoxels, 1);
        EXPECT_EQ(target->GetVoxelInTile(3, 3, 3), PLAIN_BLOCK);
    };
    // Cuts of the inflated stream, packed again, reach every field of the layout.
    for (size_t cut = 0; cut + 1 < inflated.length(); cut += 37) {
        check(3, ZlibDeflate(std::span<const uint8_t>(inflated.data(), cut)));
    }
    // Legacy data is cut as it was exported, without inflating it first.
    for (size_t cut = 1; cut < legacy.size(); cut += 11) {
        check(1, Bytes(legacy.begin(), legacy.begin() + static_cast<ptrdiff_t>(cut)));
    }
}

TEST(ChunkDataFormatTest, OutOfRangeValuesAreRefusedWhole) {
    test::ExpectLoggedErrors quiet;
    // Writes four size bytes (width, height and depth in chunks, then the chunk's edge), the
    // height block, and the number of chunk records. The block's byte length includes its own
    // count: 256 heights give 4 + 512 = 516.
    auto header = [](int32_t w, int32_t h, int32_t d, int32_t s, int32_t heights, int32_t height, int32_t chunks) {
        ByteArray out;
        for (int32_t v : {w, h, d, s}) {
            out.writeByte(v);
        }
        out.writeInt(4 + 2 * heights);
        out.writeInt(heights);
        for (int32_t i = 0; i < heights; ++i) {
            out.writeShort(height);
        }
        out.writeShort(chunks);
        return out;
    };
    // Writes one chunk record in the order tiles, rotations, shapes, colours. Tiles carry a byte
    // length and a count; for the one-byte rotations and shapes a single number serves as both.
    // Colours take four bytes a cell after their byte length, with -1 for no colour of its own.
    auto record = [](ByteArray& out, int32_t cells, int32_t tile, int32_t rotation, int32_t shape) {
        out.writeInt(4 + 2 * cells);
        out.writeInt(cells);
        for (int32_t i = 0; i < cells; ++i) {
            out.writeShort(tile);
        }
        for (int32_t value : {rotation, shape}) {
            out.writeInt(cells);
            for (int32_t i = 0; i < cells; ++i) {
                out.writeByte(value);
            }
        }
        out.writeInt(4 * cells);
        for (int32_t i = 0; i < cells; ++i) {
            out.writeInt(-1);
        }
    };
    struct Case {
        const char* what;
        ByteArray bytes;
        bool reads;
    };
    std::vector<Case> cases;
    {
        // One chunk of edge 16 has 16 * 16 = 256 columns and 16 * 16 * 16 = 4096 cells, so this
        // case sits exactly on both limits; 257 heights and 4097 cells below go one past them. The
        // height of 3 is accepted although the tiles fill the chunk: heights are not checked
        // against the cells.
        ByteArray ok = header(1, 1, 1, 16, 256, 3, 1);
        record(ok, 4096, PLAIN_BLOCK, 4, 1);
        cases.push_back({"a sound world", ok, true});
    }
    cases.push_back({"a world above the largest", header(17, 1, 1, 16, 0, 0, 0), false});
    cases.push_back({"another chunk edge", header(1, 1, 1, 8, 0, 0, 0), false});
    cases.push_back({"more heights than columns", header(1, 1, 1, 16, 257, 0, 0), false});
    // A height is the y of a column's topmost block, so in a world 16 cells high the values end at
    // 15.
    cases.push_back({"a height above the world", header(1, 1, 1, 16, 1, 16, 0), false});
    cases.push_back({"more records than chunks", header(1, 1, 1, 16, 0, 0, 2), false});
    {
        ByteArray many = header(1, 1, 1, 16, 0, 0, 1);
        record(many, 4097, PLAIN_BLOCK, 0, 0);
        cases.push_back({"more cells than a chunk", many, false});
    }
    // Four quarter turns on three axes make 64 codes, 0 to 63, so 64 is the first one refused.
    // Each triple spoils a single value, so a wrong answer points to that field.
    for (auto [rotation, shape, tile] : {std::tuple{64, 0, 10}, std::tuple{0, 4, 10}, std::tuple{0, 0, -5}}) {
        ByteArray bad = header(1, 1, 1, 16, 0, 0, 1);
        record(bad, 16, tile, rotation, shape);
        cases.push_back({"a cell value out of range", bad, false});
    }
    {
        ByteArray claim = header(1, 1, 1, 16, 0, 0, 1);
        // The number is still positive as a signed 32-bit value, so a test for negative lengths
        // would not catch it; it has to be compared with the bytes that remain.
        claim.writeInt(0x7FFFFFF0);  // a block that claims gigabytes
        cases.push_back({"a block longer than the data", claim, false});
    }
    {
        // The colour groups read the same records and refuse the same lies.
        ByteArray short_colors = header(1, 1, 1, 16, 0, 0, 1);
        short_colors.writeInt(4 + 2 * 16);
        short_colors.writeInt(16);
        for (int32_t i = 0; i < 16; ++i) {
            short_colors.writeShort(PLAIN_BLOCK);
        }
        for (int32_t block = 0; block < 2; ++block) {
            short_colors.writeInt(16);
            for (int32_t i = 0; i < 16; ++i) {
                short_colors.writeByte(0);
            }
        }
        // Tiles, rotations and shapes agree on 16 cells, but this block holds 4 bytes, one colour,
        // where 16 cells need 64.
        short_colors.writeInt(4);
        short_colors.writeInt(-1);
        short_colors.compress();
        EXPECT_EQ(ChunkParser::ParseColors(3, short_colors.bytes()), nullptr);
    }
    for (Case& c : cases) {
        auto target = MakeWorld(1, 1, 1);
        // Version 3 data is compressed as a whole, so the plain bytes built above are packed here.
        // This changes the case in place, which is why the loop takes it by non-const reference.
        c.bytes.compress();
        EXPECT_EQ(ChunkParser::Import(*target, 3, c.bytes.bytes()), c.reads) << c.what;
        // A refused case must leave the empty target at zero, even when the fault lies in a record
        // behind a sound header.
        EXPECT_EQ(target->pTotalActiveVoxels, c.reads ? 4096 : 0) << c.what;
        EXPECT_EQ(target->GetVoxelRotationCaseInTile(0, 0, 0), c.reads ? 4 : 0) << c.what;
    }
}

}  // namespace
}  // namespace tl

namespace tl {
namespace {

TEST(CompiledChunkDataTest, TheClientReadsWhatTheCompilerWrites) {
    const std::string path = testing::TempDir() + "compiled_chunk_data.bin";
    // The shell receives this script inside double quotes, so the Python uses single quotes
    // throughout. A double quote, dollar sign or backtick added here would be interpreted by the
    // shell.
    const std::string script = "from compiler.voxelbuild import BlockTable, VoxelBox\n"
                               "from compiler.writers import chunkdata\n"
                               "import pathlib\n"
                               "world = VoxelBox.of_chunks(2, 1, 1, BlockTable(pathlib.Path('content')))\n"
                               "world.fill((0, 0, 0), (31, 0, 15), 'block_grass')\n"
                               "world.ramp((20, 1, 3), 'front', 'block_stone')\n"
                               "world.set(3, 4, 5, 'block_brick', color=0x123456)\n"
                               "pathlib.Path('" +
                               path + "').write_bytes(chunkdata.encode(world))\n";
    const std::string command = "PYTHONPATH=content /usr/bin/python3 -c \"" + script + "\"";
    // A failed script stops the test here, before it could read a missing file or one left by an
    // earlier run.
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream in(path, std::ios::binary);
    const Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto world = MakeWorld(1, 1, 1);
    ASSERT_TRUE(ChunkParser::Import(*world, 3, bytes));
    EXPECT_EQ(world->pVoxelsConfig->pWidth, 2);
    // The fill covers 32 x 1 x 16 = 512 cells, and the ramp and the brick lie above it and add one
    // each, 514 in all.
    EXPECT_EQ(world->pTotalActiveVoxels, 32 * 16 + 2);
    EXPECT_EQ(world->GetVoxelInTile(31, 0, 15), 58);
    // 34 is 2 * 16 + 2, two quarter turns about x and two about z.
    EXPECT_EQ(world->GetVoxelRotationCaseInTile(20, 1, 3), 34);
    EXPECT_EQ(world->GetVoxelShapeInTile(20, 1, 3), 1);
    EXPECT_EQ(world->GetVoxelColorCaseInTile(3, 4, 5), 0x123456);
    // The brick hangs at y = 4 with air between it and the floor, and it still sets the column's
    // height.
    EXPECT_EQ(world->GetHeightAt(3, 5), 4);
    EXPECT_EQ(world->GetHeightAt(20, 3), 1);
}

}  // namespace
}  // namespace tl
