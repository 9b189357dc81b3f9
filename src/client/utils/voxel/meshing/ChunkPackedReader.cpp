#include "client/utils/voxel/meshing/ChunkPackedReader.h"

#include <array>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
#if defined(__SSE2__)
    if constexpr (PER_WORD == 4 && std::endian::native == std::endian::little) {
        if (count % VALUES_A_VECTOR == 0 && UnpackFourAWordVectors(count, out)) {
            return;
        }
    }
#endif
    if (PER_WORD * bitStep == 32) {
        UnpackWordsOfStep<PER_WORD, 32 / PER_WORD>(count, out);
    } else if (PER_WORD == 4 && bitStep == 6) {
        UnpackWordsOfStep<4, 6>(count, out);
    } else {
        UnpackWordsOfStep<PER_WORD, ANY_STEP>(count, out);
    }
}

#if defined(__SSE2__)
// Four words at a time, for the usual channels of four values a word: eight bits a value (the tiles'), whose values
// are the words' bytes as they lie, and six bits a value into bytes (the rotations'). Answers false for any other.
template <typename Value>
bool PackedChannelReader::UnpackFourAWordVectors(int32_t count, Value* out) const {
    constexpr int32_t BYTE_STEP = 8;
    constexpr int32_t SIX_BIT_STEP = 6;
    const auto* in = reinterpret_cast<const __m128i*>(words);
    const int32_t vectors = count / VALUES_A_VECTOR;
    if (bitStep == BYTE_STEP) {
        const __m128i zero = _mm_setzero_si128();
        for (int32_t k = 0; k < vectors; ++k, out += VALUES_A_VECTOR) {
            const __m128i bytes = _mm_loadu_si128(in + k);
            if constexpr (sizeof(Value) == 1) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(out), bytes);
            } else {
                static_assert(sizeof(Value) == 4);
                const __m128i low = _mm_unpacklo_epi8(bytes, zero);
                const __m128i high = _mm_unpackhi_epi8(bytes, zero);
                auto* wide = reinterpret_cast<__m128i*>(out);
                _mm_storeu_si128(wide, _mm_unpacklo_epi16(low, zero));
                _mm_storeu_si128(wide + 1, _mm_unpackhi_epi16(low, zero));
                _mm_storeu_si128(wide + 2, _mm_unpacklo_epi16(high, zero));
                _mm_storeu_si128(wide + 3, _mm_unpackhi_epi16(high, zero));
            }
        }
        return true;
    }
    if constexpr (sizeof(Value) == 1) {
        if (bitStep == SIX_BIT_STEP) {
            // Each word's four fields moved to its four bytes, lowest first.
            const __m128i field = _mm_set1_epi32(0x3F);
            for (int32_t k = 0; k < vectors; ++k, out += VALUES_A_VECTOR) {
                const __m128i packed = _mm_loadu_si128(in + k);
                const __m128i first = _mm_and_si128(packed, field);
                const __m128i second = _mm_and_si128(_mm_slli_epi32(packed, 2), _mm_slli_epi32(field, 8));
                const __m128i third = _mm_and_si128(_mm_slli_epi32(packed, 4), _mm_slli_epi32(field, 16));
                const __m128i fourth = _mm_and_si128(_mm_slli_epi32(packed, 6), _mm_slli_epi32(field, 24));
                const __m128i bytes = _mm_or_si128(_mm_or_si128(first, second), _mm_or_si128(third, fourth));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(out), bytes);
            }
            return true;
        }
    }
    return false;
}
#endif

#if defined(__SSE2__)
namespace {

/// Writes the sixteen two-bit values of a word, whose every byte is repeated four times in `repeated`, as sixteen
/// bytes: each copy of a byte keeps the two bits of its place in the byte.
void SpreadTwoBitWord(__m128i repeated, uint8_t* into) {
    const __m128i two = _mm_set1_epi8(3);
    const auto place = [](int32_t slot) {
        return _mm_set1_epi32(static_cast<int32_t>(0xFFu << (8 * slot)));
    };
    const __m128i values =
        _mm_or_si128(_mm_or_si128(_mm_and_si128(_mm_and_si128(repeated, two), place(0)),
                                  _mm_and_si128(_mm_and_si128(_mm_srli_epi16(repeated, 2), two), place(1))),
                     _mm_or_si128(_mm_and_si128(_mm_and_si128(_mm_srli_epi16(repeated, 4), two), place(2)),
                                  _mm_and_si128(_mm_and_si128(_mm_srli_epi16(repeated, 6), two), place(3))));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(into), values);
}

}  // namespace
#endif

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
    int32_t word = 0;
#if defined(__SSE2__)
    // Four words at a time.
    constexpr int32_t WORDS_A_VECTOR = 4;
    for (; word + WORDS_A_VECTOR <= whole; word += WORDS_A_VECTOR, out += WORDS_A_VECTOR * PER_WORD) {
        const __m128i packed = _mm_loadu_si128(reinterpret_cast<const __m128i*>(words + word));
        const __m128i low = _mm_unpacklo_epi8(packed, packed);
        const __m128i high = _mm_unpackhi_epi8(packed, packed);
        SpreadTwoBitWord(_mm_unpacklo_epi16(low, low), out);
        SpreadTwoBitWord(_mm_unpackhi_epi16(low, low), out + PER_WORD);
        SpreadTwoBitWord(_mm_unpacklo_epi16(high, high), out + 2 * PER_WORD);
        SpreadTwoBitWord(_mm_unpackhi_epi16(high, high), out + 3 * PER_WORD);
    }
#endif
    for (; word < whole; ++word, out += PER_WORD) {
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

template <typename Value>
void PackedChannelReader::UnpackRangeOf(int32_t first, int32_t count, Value* out) const {
#if defined(__SSE2__)
    // A word of sixteen two-bit values into bytes, as a line of a chunk's shapes is read, at once.
    constexpr int32_t TWO_BIT_STEP = 2;
    constexpr int32_t TWO_BITS_A_WORD = 16;
    if constexpr (sizeof(Value) == 1) {
        if (std::endian::native == std::endian::little && bitStep == TWO_BIT_STEP && slotMask + 1 == TWO_BITS_A_WORD &&
            count == TWO_BITS_A_WORD && (first & slotMask) == 0) {
            const __m128i packed = _mm_cvtsi32_si128(words[static_cast<size_t>(first) >> wordShift]);
            const __m128i low = _mm_unpacklo_epi8(packed, packed);
            SpreadTwoBitWord(_mm_unpacklo_epi16(low, low), reinterpret_cast<uint8_t*>(out));
            return;
        }
    }
#endif
    if ((first & slotMask) != 0) {
        for (int32_t k = 0; k < count; ++k) {
            out[k] = static_cast<Value>(At(first + k));
        }
        return;
    }
    PackedChannelReader from = *this;
    from.words += static_cast<size_t>(first) >> wordShift;
    from.UnpackAll(count, out);
}

void PackedChannelReader::UnpackRange(int32_t first, int32_t count, int32_t* out) const {
    UnpackRangeOf(first, count, out);
}

void PackedChannelReader::UnpackRange(int32_t first, int32_t count, uint8_t* out) const {
    UnpackRangeOf(first, count, out);
}

}  // namespace tl::chunkgeometry
