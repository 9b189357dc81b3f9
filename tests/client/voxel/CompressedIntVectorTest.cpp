/*
 * Pins down how small integers are packed into 32-bit words: the width of a field, the slots in a
 * word, and what reads, conditional writes and stream fills do to single slots. The cases look at
 * the raw words as well as the values read back, since other code decodes the same layout
 * directly.
 */
#include <gtest/gtest.h>

#include "base/ByteArray.h"
#include "client/utils/voxel/chunks/CompressedIntVector.h"

namespace tl {
namespace {

TEST(CompressedIntVectorTest, FieldWidthsFollowTheOptionCount) {
    struct Case {
        int32_t options, bits, perWord;
    };
    // The slots in a word are 32 / bits rounded down to a power of two, so that an index splits by
    // shift and mask: 5 options take 3 bits, 32 / 3 gives 10, hence 8 slots.
    const Case cases[] = {{2, 1, 32},  {3, 2, 16},  {5, 3, 8},   {16, 4, 8},    {64, 6, 4},
                          {136, 8, 4}, {256, 8, 4}, {257, 9, 2}, {70000, 17, 1}};
    for (const Case& c : cases) {
        CompressedIntVector vector(4096, c.options);
        EXPECT_EQ(vector.pBitShiftStep, c.bits) << c.options;
        EXPECT_EQ(vector.pDivisions, c.perWord) << c.options;
        EXPECT_EQ(vector.pPossibleValues, (1 << c.bits) - 1) << c.options;
        EXPECT_EQ(vector.pIntPackagesList.size(), static_cast<size_t>(4096 / c.perWord)) << c.options;
    }
}

TEST(CompressedIntVectorTest, TheTopSlotOfAWordReadsBackThoughTheWordIsNegative) {
    CompressedIntVector shapes(4096, 3);
    // Slot 15 of a 2-bit channel is bits 30 and 31, so the value 3 sets the sign bit. Shifting the
    // word back by 30 gives -1, and only the mask turns that into 3.
    shapes.SetByRealIndex(15, 3);
    EXPECT_LT(shapes.pIntPackagesList[0], 0);
    EXPECT_EQ(shapes.GetByRealIndex(15), 3);
    EXPECT_EQ(shapes.GetByRealIndex(14), 0);

    CompressedIntVector rotations(4096, 64);
    rotations.SetByRealIndex(5, 63);
    EXPECT_EQ(rotations.pIntPackagesList[1], 63 << 6);
    // A value beyond the field stays within its own slot.
    rotations.SetByRealIndex(4, 64 + 7);
    // 71 is 1000111 in binary; its low six bits are 7, and bit 6 would belong to slot 5.
    EXPECT_EQ(rotations.GetByRealIndex(4), 7);
    EXPECT_EQ(rotations.GetByRealIndex(5), 63);
}

TEST(CompressedIntVectorTest, CompareAndChangeTellWhatChanged) {
    CompressedIntVector vector(16, 256);
    // -1 means that nothing changed; otherwise the old value comes back, so 0 on the next line
    // reports a change from 0.
    EXPECT_EQ(vector.CompareDifferentAndChange(3, 0), -1);
    EXPECT_EQ(vector.CompareDifferentAndChange(3, 200), 0);
    EXPECT_EQ(vector.CompareDifferentAndChange(3, 12), 200);
    vector.CompareEqualAndChange(3, 11, 99);
    EXPECT_EQ(vector.GetByRealIndex(3), 12);
    vector.CompareEqualAndChange(3, 12, 99);
    EXPECT_EQ(vector.GetByRealIndex(3), 99);
    vector.FillWithValue(7);
    EXPECT_EQ(vector.GetByRealIndex(15), 7);
    vector.Reset();
    EXPECT_EQ(vector.GetByRealIndex(15), 0);
}

TEST(CompressedIntVectorTest, StreamFillsSkipTheSkipValueAndCountTheRest) {
    ByteArray bytes;
    for (int32_t value : {0, 12, 0, 15}) {
        bytes.writeShort(value);
    }
    // Writing leaves the position at the end, and the fill reads from the current position.
    bytes.setPosition(0);
    CompressedIntVector vector(16, 256);
    vector.SetByRealIndex(0, 9);
    vector.SetByRealIndex(2, 8);
    EXPECT_EQ(vector.FillWithBytearray_short(bytes, 4, 0), 2);
    EXPECT_EQ(vector.GetByRealIndex(0), 9);
    EXPECT_EQ(vector.GetByRealIndex(1), 12);
    EXPECT_EQ(vector.GetByRealIndex(2), 8);
    EXPECT_EQ(vector.GetByRealIndex(3), 15);

    ByteArray counted;
    counted.writeInt(2);
    counted.writeInt(5);
    counted.writeInt(0);
    counted.setPosition(0);
    vector.FillWithBytearray_int_as_array(counted);
    EXPECT_EQ(vector.GetByRealIndex(0), 5);
    // This fill skips nothing: the zero replaces the 12 left by the fill before.
    EXPECT_EQ(vector.GetByRealIndex(1), 0);
}

}  // namespace
}  // namespace tl
