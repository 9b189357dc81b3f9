#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tl {

class ByteArray;

/// A packed store of small unsigned integers: `length` values of b bits, d of them to each 32-bit word.
///
/// Value i lives in word i / d, slot i % d, slot 0 in the lowest bits. The hot loops of the voxel engine read the
/// public fields directly, so the layout is part of the interface. Writes mask the value to its field, so an out-
/// of-range value never spills into its neighbours.
class CompressedIntVector final {
public:
    static constexpr int32_t DEFAULT_OPTIONS = 256;
    static constexpr int32_t NO_SKIP_VALUE = -99999;

    explicit CompressedIntVector(int32_t size = 0, int32_t possibleValueOptions = DEFAULT_OPTIONS);

    int32_t GetByRealIndex(int32_t index) const {
        const int32_t word = pIntPackagesList[static_cast<size_t>(index) >> mDivisionsShift];
        return (word >> ((index & (pDivisions - 1)) * pBitShiftStep)) & pPossibleValues;
    }
    void SetByRealIndex(int32_t index, int32_t value) {
        int32_t& word = pIntPackagesList[static_cast<size_t>(index) >> mDivisionsShift];
        const int32_t shift = (index & (pDivisions - 1)) * pBitShiftStep;
        const uint32_t cleared = static_cast<uint32_t>(word) & ~(static_cast<uint32_t>(pPossibleValues) << shift);
        word = static_cast<int32_t>(cleared | ((static_cast<uint32_t>(value) & pPossibleValues) << shift));
    }
    /// Writes `value` when it differs from the stored one and answers the old one; -1 when nothing changed.
    int32_t CompareDifferentAndChange(int32_t index, int32_t value);
    /// Writes `newValue` when the stored value equals `value`.
    void CompareEqualAndChange(int32_t index, int32_t value, int32_t newValue);
    void FillWithValue(int32_t value);
    /// All values 0.
    void Reset();

    /// Reads `amount` values (32-, 16- or 8-bit signed, big-endian) into indices 0.. in order; a value equal to
    /// `skipValue` keeps its slot as it is and is not counted. Answers the number written.
    int32_t FillWithBytearray_int(ByteArray& bytes, int32_t amount, int32_t skipValue = NO_SKIP_VALUE);
    int32_t FillWithBytearray_short(ByteArray& bytes, int32_t amount, int32_t skipValue = NO_SKIP_VALUE);
    int32_t FillWithBytearray_byte(ByteArray& bytes, int32_t amount, int32_t skipValue = NO_SKIP_VALUE);
    /// Reads a 32-bit count n and then n values into indices 0..n-1.
    void FillWithBytearray_short_as_array(ByteArray& bytes);
    void FillWithBytearray_int_as_array(ByteArray& bytes);

    /// Drops the words; the vector holds nothing afterwards.
    void Dispose();

    /// The largest value a field holds.
    int32_t maxValue() const { return pPossibleValues; }

    int32_t length = 0;
    /// Values per word, a power of two.
    int32_t pDivisions = 1;
    double pDivisionsInv = 1;
    /// The field mask, 2^b - 1.
    int32_t pPossibleValues = 0;
    /// b, the bits of one value.
    int32_t pBitShiftStep = 0;
    std::vector<int32_t> pIntPackagesList;

private:
    template <typename ReadValue>
    int32_t FillFromStream(int32_t amount, int32_t skipValue, ReadValue read);

    int32_t mDivisionsShift = 0;
};

}  // namespace tl
