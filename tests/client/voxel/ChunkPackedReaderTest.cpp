#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "client/utils/voxel/chunks/CompressedIntVector.h"
#include "client/utils/voxel/meshing/ChunkPackedReader.h"

namespace tl {
namespace {

using chunkgeometry::PackedChannelReader;

// A range unpacked from the middle of a channel reads what each value reads on its own, whether it begins a word or
// not, for every width of field a channel takes; the values around it are left alone.
TEST(ChunkPackedReaderTest, ARangeUnpacksAsItsValuesReadOneByOne) {
    constexpr int32_t LENGTH = 1024;
    constexpr int32_t GUARD = -7;
    constexpr int32_t BYTE_OPTIONS = 256;
    constexpr uint8_t BYTE_GUARD = 0xA5;
    const int32_t optionCounts[] = {2, 3, 5, 16, 64, 129, 256, 257, 70000};
    struct Range {
        int32_t first, count;
    };
    const Range ranges[] = {{0, 16}, {64, 16}, {320, 32}, {5, 16}, {77, 5}, {48, 5}, {LENGTH - 16, 16}};
    for (const int32_t options : optionCounts) {
        CompressedIntVector channel(LENGTH, options);
        for (int32_t i = 0; i < LENGTH; ++i) {
            channel.SetByRealIndex(i, (i * 37 + 11) % options);
        }
        const PackedChannelReader reader(channel);
        for (const Range& range : ranges) {
            std::vector<int32_t> out(static_cast<size_t>(range.count) + 1, GUARD);
            reader.UnpackRange(range.first, range.count, out.data());
            for (int32_t k = 0; k < range.count; ++k) {
                EXPECT_EQ(out[k], channel.GetByRealIndex(range.first + k))
                    << options << " options, from " << range.first << ", value " << k;
            }
            EXPECT_EQ(out[range.count], GUARD) << options << " options, from " << range.first;
            // Into bytes, for the channels whose values fit one.
            if (options <= BYTE_OPTIONS) {
                std::vector<uint8_t> bytes(static_cast<size_t>(range.count) + 1, BYTE_GUARD);
                reader.UnpackRange(range.first, range.count, bytes.data());
                for (int32_t k = 0; k < range.count; ++k) {
                    EXPECT_EQ(bytes[k], channel.GetByRealIndex(range.first + k))
                        << options << " options into bytes, from " << range.first << ", value " << k;
                }
                EXPECT_EQ(bytes[range.count], BYTE_GUARD) << options << " options into bytes, from " << range.first;
            }
        }
    }
}

}  // namespace
}  // namespace tl
