/*
 * Converts between byte blocks and the values they carry: count-prefixed lists of integers and
 * colours, and hexadecimal text. The list readers mirror their writers, taking a four-byte count
 * and then that many four-byte values, and check the length before they reserve memory. Colour
 * blocks are also compressed, and are inflated under a size limit. The other helpers copy a list
 * of cells, shuffle integers in place and compare sort keys.
 */
#include <fmt/format.h>

#include <limits>

#include "base/ByteArray.h"
#include "base/Random.h"
#include "base/Text.h"
#include "client/utils/Utils.h"
#include "client/utils/voxel/IntVector.h"

namespace tl {
namespace {

// A colour list is a handful of colours; a block that inflates beyond this is not one.
constexpr size_t COLOR_LIST_INFLATE_LIMIT = 1024 * 1024;
constexpr size_t COLOR_LIST_BYTES_PER_VALUE = 4;
constexpr size_t HEX_FORM_PREFIX_LENGTH = 2;
constexpr uint8_t HEX_NIBBLE_BITS = 4;

// The character codes of the letter digits of the hexadecimal text form.
constexpr char CHAR_CODE_A = 65;
constexpr char CHAR_CODE_F = 70;
constexpr uint8_t HEX_LETTER_BASE = 10;

uint8_t UtilsHexDigitValue(char c) {
    if (c >= '0' && c <= '9') {
        return static_cast<uint8_t>(c - '0');
    }
    if (c >= CHAR_CODE_A && c <= CHAR_CODE_F) {
        return static_cast<uint8_t>(c - CHAR_CODE_A + HEX_LETTER_BASE);
    }
    // Only digits and upper-case letters are digits of this form.
    return 0;
}

}  // namespace

// A missing list and an empty one both become a lone count of 0, so `VectorOfIntFromBytes` gives
// an empty list for either.
void Utils::VectorOfIntToBytes(const std::optional<std::vector<int32_t>>& vec, ByteArray& bytes) {
    if (!vec) {
        bytes.writeInt(0);
        return;
    }
    bytes.writeInt(static_cast<int32_t>(vec->size()));
    for (int32_t value : *vec) {
        bytes.writeInt(value);
    }
}

std::vector<int32_t> Utils::VectorOfIntFromBytes(ByteArray& bytes) {
    const int32_t count = bytes.readInt();
    std::vector<int32_t> values;
    if (count <= 0) {
        return values;
    }
    // The count comes from the data, so it is checked before it sizes the reservation. A count of
    // 3 needs 12 bytes.
    bytes.require(static_cast<size_t>(count) * COLOR_LIST_BYTES_PER_VALUE, "integer list");
    values.reserve(static_cast<size_t>(count));
    for (int32_t index = 0; index < count; ++index) {
        values.push_back(bytes.readInt());
    }
    return values;
}

// A missing list gives a block of length 0, an empty list a compressed count of 0.
// `ColorFromBytearray` tells the two apart by this.
ByteArray Utils::ColorToBytearray(const std::optional<std::vector<uint32_t>>& colors) {
    ByteArray block;
    if (!colors) {
        return block;
    }
    block.writeInt(static_cast<int32_t>(colors->size()));
    for (uint32_t color : *colors) {
        block.writeUnsignedInt(color);
    }
    block.compress();
    return block;
}

std::optional<std::vector<uint32_t>> Utils::ColorFromBytearray(const ByteArray* bytearray) {
    if (!bytearray || bytearray->length() == 0) {
        return std::nullopt;
    }
    // Inflating changes the array it runs on, so it is done on a copy and the caller's block stays
    // compressed.
    ByteArray copy(bytearray->bytes());
    copy.uncompress(COLOR_LIST_INFLATE_LIMIT);
    const int32_t count = copy.readInt();
    std::vector<uint32_t> colors;
    if (count <= 0) {
        return colors;
    }
    copy.require(static_cast<size_t>(count) * COLOR_LIST_BYTES_PER_VALUE, "colour list");
    colors.reserve(static_cast<size_t>(count));
    for (int32_t index = 0; index < count; ++index) {
        colors.push_back(copy.readUnsignedInt());
    }
    return colors;
}

ByteArray& Utils::StringToByteArray(std::optional<std::string_view> data, ByteArray& byteArray) {
    byteArray.clear();
    if (!data || data->empty()) {
        return byteArray;
    }
    const std::string_view text = *data;
    // The two prefix characters are skipped unread. "0x1AFF" gives (1 << 4) | 10 = 26, then 255.
    for (size_t index = HEX_FORM_PREFIX_LENGTH; index < text.size(); index += 2) {
        const uint8_t high = UtilsHexDigitValue(text[index]);
        const uint8_t low = index + 1 < text.size() ? UtilsHexDigitValue(text[index + 1]) : 0;
        // A lone last digit has no partner: its byte is 0.
        const uint8_t byte = index + 1 < text.size() ? static_cast<uint8_t>((high << HEX_NIBBLE_BITS) | low) : 0;
        byteArray.writeByte(byte);
    }
    // Rewound so that the caller can read from the first byte.
    byteArray.setPosition(0);
    return byteArray;
}

ByteArray Utils::StringToByteArray(std::optional<std::string_view> data) {
    ByteArray byteArray;
    StringToByteArray(data, byteArray);
    return byteArray;
}

// The caller's reading position is lost: it is set to 0 here and ends behind the last byte.
std::string Utils::PrintByteArray(ByteArray& bytes) {
    std::string text = "0x";
    bytes.setPosition(0);
    while (bytes.bytesAvailable() > 0) {
        text.append(fmt::format("{:X}", bytes.readUnsignedByte()));
    }
    return text;
}

std::vector<Ref<IntVector>> Utils::CloneVectorOfIntVector(const std::vector<Ref<IntVector>>& vec) {
    std::vector<Ref<IntVector>> copies;
    copies.reserve(vec.size());
    for (const auto& cell : vec) {
        copies.push_back(New<IntVector>(cell->pX, cell->pY, cell->pZ));
    }
    return copies;
}

std::vector<int32_t>& Utils::arrayShuffle(std::vector<int32_t>& array) {
    for (size_t remaining = array.size(); remaining > 0;) {
        // Swaps a random entry of the unshuffled front part into its last place, then shrinks that
        // part. With 5 entries and a fraction of 0.5, entry 2 goes to place 4. The `std::min`
        // below keeps the index in range should the fraction reach 1.
        const auto pick = static_cast<size_t>(RandomCustom::Fraction() * static_cast<double>(remaining));
        --remaining;
        std::swap(array[remaining], array[std::min(pick, remaining)]);
    }
    return array;
}

// The numeric option is tested first and so wins over the case option. Without it numbers are
// compared as text, which puts 10 before 9.
bool Utils::SortKeyLess(const Value& a, const Value& b, int32_t options) {
    if ((options & SORT_NUMERIC) != 0) {
        return NumberLess(a.asNumber(std::numeric_limits<double>::quiet_NaN()),
                          b.asNumber(std::numeric_limits<double>::quiet_NaN()));
    }
    const auto textOf = [](const Value& value) {
        return value.isNumber() ? NumberToText(value.asNumber()) : value.asText();
    };
    if ((options & SORT_CASE_INSENSITIVE) != 0) {
        return Text::CaseFold(textOf(a)) < Text::CaseFold(textOf(b));
    }
    return textOf(a) < textOf(b);
}

}  // namespace tl
