#include "client/utils/voxel/meshing/ChunkPackedReader.h"

#include <array>
#include <cstring>

namespace tl::chunkgeometry {

// Unpacks through the first of `PER_WORD` that is the channel's count of values a word, else 32 a word; each a
// direct call, which the compiler can specialise.
template <int32_t... PER_WORD, typename Value>
void PackedChannelReader::UnpackByValuesAWord(std::integer_sequence<int32_t, PER_WORD...>, int32_t count,
                                              Value* out) const {
    const int32_t perWord = slotMask + 1;
    const bool unpacked = ((perWord == PER_WORD && (UnpackWords<PER_WORD>(count, out), true)) || ...);
    if (!unpacked) {
        UnpackWords<32>(count, out);
    }
}

template <int32_t PER_WORD, typename Value>
void PackedChannelReader::UnpackWords(int32_t count, Value* out) const {
    // The steps of the usual channels, which the compiler can then unpack with shifts it knows.
    if constexpr (PER_WORD == 16 && sizeof(Value) == 1 && std::endian::native == std::endian::little) {
        if (bitStep == 2) {
            UnpackTwoBitBytes(count, reinterpret_cast<uint8_t*>(out));
            return;
        }
    }
    if (PER_WORD * bitStep == 32) {
        UnpackWordsOfStep<PER_WORD, 32 / PER_WORD>(count, out);
    } else if (PER_WORD == 4 && bitStep == 6) {
        UnpackWordsOfStep<4, 6>(count, out);
    } else {
        UnpackWordsOfStep<PER_WORD, ANY_STEP>(count, out);
    }
}

// A channel of two bits a value into bytes (the shapes'), a packed byte of four values at a time through a table
// of their four bytes, laid out as a little-endian word.
void PackedChannelReader::UnpackTwoBitBytes(int32_t count, uint8_t* out) const {
    static constexpr std::array<uint32_t, 256> FOUR_VALUES = [] {
        std::array<uint32_t, 256> table{};
        for (uint32_t packed = 0; packed < table.size(); ++packed) {
            for (uint32_t slot = 0; slot < 4; ++slot) {
                table[packed] |= ((packed >> (2 * slot)) & 3u) << (8 * slot);
            }
        }
        return table;
    }();
    constexpr int32_t PER_WORD = 16;
    const int32_t whole = count / PER_WORD;
    for (int32_t word = 0; word < whole; ++word, out += PER_WORD) {
        const auto bits = static_cast<uint32_t>(words[word]);
        for (int32_t part = 0; part < 4; ++part) {
            const uint32_t four = FOUR_VALUES[(bits >> (8 * part)) & 0xFFu];
            std::memcpy(out + 4 * part, &four, sizeof(four));
        }
    }
    const uint32_t last = whole * PER_WORD < count ? static_cast<uint32_t>(words[whole]) : 0;
    for (int32_t slot = 0; slot < count - whole * PER_WORD; ++slot) {
        out[slot] = static_cast<uint8_t>((last >> (2 * slot)) & 3u);
    }
}

template <int32_t PER_WORD, int32_t STEP, typename Value>
void PackedChannelReader::UnpackWordsOfStep(int32_t count, Value* out) const {
    const int32_t step = STEP != ANY_STEP ? STEP : bitStep;
    // Wide enough that a shift by a whole 32-bit field is defined.
    const uint64_t mask = STEP != ANY_STEP ? (uint64_t{1} << STEP) - 1 : static_cast<uint32_t>(valueMask);
    const int32_t whole = count / PER_WORD;
    for (int32_t word = 0; word < whole; ++word, out += PER_WORD) {
        const uint64_t bits = static_cast<uint32_t>(words[word]);
        for (int32_t slot = 0; slot < PER_WORD; ++slot) {
            out[slot] = static_cast<Value>((bits >> (slot * step)) & mask);
        }
    }
    const uint64_t last = whole * PER_WORD < count ? static_cast<uint32_t>(words[whole]) : 0;
    for (int32_t slot = 0; slot < count - whole * PER_WORD; ++slot) {
        out[slot] = static_cast<Value>((last >> (slot * step)) & mask);
    }
}

void PackedChannelReader::UnpackAll(int32_t count, int32_t* out) const {
    UnpackByValuesAWord(std::integer_sequence<int32_t, 1, 2, 4, 8, 16>{}, count, out);
}

void PackedChannelReader::UnpackAll(int32_t count, uint8_t* out) const {
    UnpackByValuesAWord(std::integer_sequence<int32_t, 1, 2, 4, 8, 16>{}, count, out);
}

}  // namespace tl::chunkgeometry
