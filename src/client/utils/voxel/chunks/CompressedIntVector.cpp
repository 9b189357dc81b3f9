/*
 * Packs small integers into 32-bit words, with a field width chosen once from the number of
 * possible values. The constructor derives the shift, the mask and the values per word that later
 * accesses rely on. Single writes and stream fills go through SetByRealIndex, while FillWithValue
 * and Reset overwrite whole words.
 */
#include "client/utils/voxel/chunks/CompressedIntVector.h"

#include <algorithm>
#include <bit>

#include "base/ByteArray.h"

namespace tl {

namespace {

constexpr int32_t BITS_PER_WORD = 32;

}  // namespace

CompressedIntVector::CompressedIntVector(int32_t size, int32_t possibleValueOptions) : length(std::max(size, 0)) {
    const uint32_t options = static_cast<uint32_t>(std::max(possibleValueOptions, 1));
    // 100 options round up to 128, hence 7 bits a value; four fit in a word, leaving 4 bits
    // unused, and a length of 10 takes 3 words.
    const uint32_t power = std::bit_ceil(options);
    pBitShiftStep = std::max(std::countr_zero(power), 1);
    // Rounded down to a power of two so that an index splits by shift and mask instead of
    // division: 3-bit values would fit ten times, but 8 are stored.
    pDivisions = static_cast<int32_t>(std::bit_floor(static_cast<uint32_t>(BITS_PER_WORD / pBitShiftStep)));
    pDivisionsInv = 1.0 / pDivisions;
    mDivisionsShift = std::countr_zero(static_cast<uint32_t>(pDivisions));
    pPossibleValues = pBitShiftStep >= BITS_PER_WORD - 1 ? 0x7FFFFFFF : (1 << pBitShiftStep) - 1;
    // Rounded up, so that a length that is no multiple of the values per word still has room for its last values.
    pIntPackagesList.assign((static_cast<size_t>(length) + pDivisions - 1) / pDivisions, 0);
}

int32_t CompressedIntVector::CompareDifferentAndChange(int32_t index, int32_t value) {
    const int32_t old = GetByRealIndex(index);
    if (old == value) {
        // Cannot be mistaken for an old value, since the mask keeps stored values non-negative.
        return -1;
    }
    SetByRealIndex(index, value);
    return old;
}

void CompressedIntVector::CompareEqualAndChange(int32_t index, int32_t value, int32_t newValue) {
    if (GetByRealIndex(index) == value) {
        SetByRealIndex(index, newValue);
    }
}

void CompressedIntVector::FillWithValue(int32_t value) {
    if (pIntPackagesList.empty()) {
        return;
    }
    uint32_t word = 0;
    // With 8-bit fields the value 3 becomes the word 0x03030303; spare slots at the end of the
    // last word get it too.
    for (int32_t slot = 0; slot < pDivisions; ++slot) {
        word |= (static_cast<uint32_t>(value) & pPossibleValues) << (slot * pBitShiftStep);
    }
    std::fill(pIntPackagesList.begin(), pIntPackagesList.end(), static_cast<int32_t>(word));
}

void CompressedIntVector::Reset() {
    std::fill(pIntPackagesList.begin(), pIntPackagesList.end(), 0);
}

template <typename ReadValue>
int32_t CompressedIntVector::FillFromStream(int32_t amount, int32_t skipValue, ReadValue read) {
    int32_t written = 0;
    // Values beyond the length are still read, so that the stream ends up behind all `amount` of
    // them.
    const int32_t stored = std::min(amount, length);
    for (int32_t index = 0; index < amount; ++index) {
        const int32_t value = read();
        if (index >= stored || (skipValue != NO_SKIP_VALUE && value == skipValue)) {
            continue;
        }
        SetByRealIndex(index, value);
        ++written;
    }
    return written;
}

int32_t CompressedIntVector::FillWithBytearray_int(ByteArray& bytes, int32_t amount, int32_t skipValue) {
    return FillFromStream(amount, skipValue, [&] { return bytes.readInt(); });
}

int32_t CompressedIntVector::FillWithBytearray_short(ByteArray& bytes, int32_t amount, int32_t skipValue) {
    return FillFromStream(amount, skipValue, [&] { return static_cast<int32_t>(bytes.readShort()); });
}

int32_t CompressedIntVector::FillWithBytearray_byte(ByteArray& bytes, int32_t amount, int32_t skipValue) {
    return FillFromStream(amount, skipValue, [&] { return static_cast<int32_t>(bytes.readByte()); });
}

void CompressedIntVector::FillWithBytearray_short_as_array(ByteArray& bytes) {
    const int32_t count = bytes.readInt();
    FillWithBytearray_short(bytes, count);
}

void CompressedIntVector::FillWithBytearray_int_as_array(ByteArray& bytes) {
    const int32_t count = bytes.readInt();
    FillWithBytearray_int(bytes, count);
}

void CompressedIntVector::Dispose() {
    pIntPackagesList.clear();
    pIntPackagesList.shrink_to_fit();
    // With length 0, later stream fills read their values and store none.
    length = 0;
}

}  // namespace tl
