#pragma once

// Writes small compressed texture files for tests: the content ships none.
#include <cstdint>
#include <vector>

#include "base/Bytes.h"

namespace tl::test {

/// One level's lumps, the desktop lump first.
using AtfLumps = std::vector<Bytes>;

/// ATF data of the given format code and size exponents holding `levels`; the newer layout has the longer header and
/// four-byte lump lengths.
inline Bytes AtfFile(uint8_t formatCode, uint8_t widthExponent, uint8_t heightExponent,
                     const std::vector<AtfLumps>& levels, bool newerLayout = true) {
    Bytes data{'A', 'T', 'F'};
    const auto count = static_cast<uint8_t>(levels.size());
    if (newerLayout) {
        data.insert(data.end(), {0, 0, 0, 255, 3, 0, 0, 0, 0});  // the levels byte stays 0: the count comes below
    } else {
        data.insert(data.end(), {0, 0, 0});  // the older header's length
    }
    data.insert(data.end(), {formatCode, widthExponent, heightExponent, count});
    const int lengthBytes = newerLayout ? 4 : 3;
    for (const AtfLumps& lumps : levels) {
        for (const Bytes& lump : lumps) {
            for (int shift = 8 * (lengthBytes - 1); shift >= 0; shift -= 8) {
                data.push_back(static_cast<uint8_t>(lump.size() >> shift));
            }
            data.insert(data.end(), lump.begin(), lump.end());
        }
    }
    return data;
}

/// An 8-byte colour block: two RGB565 colours (little-endian) and sixteen 2-bit indices, pixel 0 in the low bits.
inline Bytes ColorBlock(uint16_t first, uint16_t second, uint32_t indices) {
    return {static_cast<uint8_t>(first),         static_cast<uint8_t>(first >> 8),   static_cast<uint8_t>(second),
            static_cast<uint8_t>(second >> 8),   static_cast<uint8_t>(indices),      static_cast<uint8_t>(indices >> 8),
            static_cast<uint8_t>(indices >> 16), static_cast<uint8_t>(indices >> 24)};
}

/// A 16-byte block: two alpha ends, sixteen 3-bit alpha indices (little-endian), then the colour block.
inline Bytes AlphaBlock(uint8_t first, uint8_t second, uint64_t alphaIndices, const Bytes& colorBlock) {
    Bytes block{first, second};
    for (int index = 0; index < 6; ++index) {
        block.push_back(static_cast<uint8_t>(alphaIndices >> (8 * index)));
    }
    block.insert(block.end(), colorBlock.begin(), colorBlock.end());
    return block;
}

}  // namespace tl::test
