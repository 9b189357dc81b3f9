#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "client/constants/ChunkConstants.h"
#include "client/utils/voxel/meshing/ChunkFaceOrder.h"
#include "client/utils/voxel/meshing/ChunkPaddedCopy.h"

namespace tl {
namespace {

using chunkgeometry::OcclusionGather;
using chunkgeometry::PaddedChunk;

// A face's corners read from its neighbours in the order of their offsets get the levels that the gather's own order
// gives the same covers, for every pattern of covers, every face and the chunks' sizes that the planes read each way.
TEST(ChunkOcclusionTest, SortedNeighboursShadeAsTheGathersOwnOrder) {
    ChunkConstants::Init();
    for (const int32_t size : {16, 5}) {
        PaddedChunk pad;
        pad.Prepare(size);
        const int32_t centre = pad.PaddedIndex(size / 2, size / 2, size / 2);
        for (const int32_t face : chunkgeometry::FACE_BITS) {
            const OcclusionGather& gather = pad.occlusionGathers[face];
            ASSERT_EQ(gather.count, OcclusionGather::SORTED_NEIGHBORS) << "face " << face;
            for (int32_t k = 1; k < OcclusionGather::SORTED_NEIGHBORS; ++k) {
                EXPECT_LT(gather.sortedDeltas[k - 1], gather.sortedDeltas[k]) << "face " << face << ", " << k;
            }
            for (uint32_t pattern = 0; pattern < gather.sortedLevels.size(); ++pattern) {
                std::vector<uint8_t> covers(pad.coversOpaque.size(), 0);
                for (int32_t k = 0; k < OcclusionGather::SORTED_NEIGHBORS; ++k) {
                    covers[centre + gather.sortedDeltas[k]] = static_cast<uint8_t>((pattern >> k) & 1u);
                }
                EXPECT_EQ(gather.sortedLevels[pattern], gather.LevelsAt(covers.data() + centre))
                    << "size " << size << ", face " << face << ", pattern " << pattern;
            }
        }
    }
}

}  // namespace
}  // namespace tl
