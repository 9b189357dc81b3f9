#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "client/utils/voxel/chunks/CompressedIntVector.h"

namespace tl::chunkgeometry {

/// A packed channel's layout held in locals: the byte stores of the unpacking could otherwise alias the channel's
/// fields, which would then be read again for every cell.
struct PackedChannelReader {
    const int32_t* words;
    int32_t wordShift;
    int32_t slotMask;
    int32_t bitStep;
    int32_t valueMask;

    explicit PackedChannelReader(const CompressedIntVector& channel)
        : words(channel.pIntPackagesList.data()),
          wordShift(std::countr_zero(static_cast<uint32_t>(channel.pDivisions))), slotMask(channel.pDivisions - 1),
          bitStep(channel.pBitShiftStep), valueMask(channel.pPossibleValues) {}

    int32_t At(int32_t index) const {
        return (words[static_cast<size_t>(index) >> wordShift] >> ((index & slotMask) * bitStep)) & valueMask;
    }

    /// Unpacks the first `count` values into `out`, a word at a time.
    void UnpackAll(int32_t count, int32_t* out) const;
    void UnpackAll(int32_t count, uint8_t* out) const;
    /// Unpacks the `count` values from `first` into `out`: a word at a time where `first` begins a word, else value
    /// by value.
    void UnpackRange(int32_t first, int32_t count, int32_t* out) const;
    void UnpackRange(int32_t first, int32_t count, uint8_t* out) const;

private:
    /// `STEP` bits a value, or the channel's own step for `ANY_STEP`.
    static constexpr int32_t ANY_STEP = 0;

    template <int32_t... PER_WORD, typename Value>
    void UnpackByValuesAWord(std::integer_sequence<int32_t, PER_WORD...>, int32_t count, Value* out) const;
    template <int32_t PER_WORD, typename Value>
    void UnpackWords(int32_t count, Value* out) const;
    void UnpackTwoBitBytes(int32_t count, uint8_t* out) const;
    /// The values of four words, unpacked together.
    static constexpr int32_t VALUES_A_VECTOR = 16;
    template <typename Value>
    bool UnpackFourAWordVectors(int32_t count, Value* out) const;
    template <int32_t PER_WORD, int32_t STEP, typename Value>
    void UnpackWordsOfStep(int32_t count, Value* out) const;
    template <typename Value>
    void UnpackRangeOf(int32_t first, int32_t count, Value* out) const;
};

}  // namespace tl::chunkgeometry
