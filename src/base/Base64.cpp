/*
 * Turns bytes into Base64 text and back for two alphabets that differ only in their last two
 * symbols. Encoding takes three bytes at a time, while decoding looks each character up in a
 * reverse table and collects six bits per symbol. Neither direction keeps state between calls
 * except the two constant decode tables.
 */
#include "base/Base64.h"

#include <array>

namespace tl {
namespace {

constexpr std::string_view BASE64_STANDARD = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view BASE64_URL = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
constexpr int8_t BASE64_NOT_IN_ALPHABET = -1;
constexpr int BASE64_BITS_PER_CHAR = 6;

std::array<int8_t, 256> Base64DecodeTable(std::string_view alphabet) {
    std::array<int8_t, 256> table{};
    table.fill(BASE64_NOT_IN_ALPHABET);
    for (size_t i = 0; i < alphabet.size(); ++i) {
        // The cast keeps the index from going negative where char is signed.
        table[static_cast<uint8_t>(alphabet[i])] = static_cast<int8_t>(i);
    }
    return table;
}

bool IsBase64Blank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

}  // namespace

std::string EncodeBase64(std::span<const uint8_t> bytes, Base64Alphabet alphabet) {
    const std::string_view symbols = alphabet == Base64Alphabet::Standard ? BASE64_STANDARD : BASE64_URL;
    const bool pad = alphabet == Base64Alphabet::Standard;
    std::string text;
    // Rounds up to whole groups of four characters, so 1 byte reserves 4.
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t count = std::min<size_t>(3, bytes.size() - i);
        uint32_t group = static_cast<uint32_t>(bytes[i]) << 16;
        if (count > 1) {
            group |= static_cast<uint32_t>(bytes[i + 1]) << 8;
        }
        if (count > 2) {
            group |= bytes[i + 2];
        }
        for (size_t k = 0; k < 4; ++k) {
            // A group of count bytes fills count + 1 symbols. The byte 0x4D gives "TQ", then "=="
            // in the standard alphabet only.
            if (k <= count) {
                text += symbols[(group >> (18 - 6 * k)) & 0x3F];
            } else if (pad) {
                text += '=';
            }
        }
    }
    return text;
}

Result<Bytes> DecodeBase64(std::string_view text, Base64Alphabet alphabet) {
    static const std::array<int8_t, 256> standard = Base64DecodeTable(BASE64_STANDARD);
    static const std::array<int8_t, 256> url = Base64DecodeTable(BASE64_URL);
    const std::array<int8_t, 256>& table = alphabet == Base64Alphabet::Standard ? standard : url;

    Bytes bytes;
    bytes.reserve(text.size() / 4 * 3 + 2);
    uint32_t bits = 0;
    int bitCount = 0;
    size_t symbolCount = 0;
    bool padded = false;
    for (char c : text) {
        if (IsBase64Blank(c)) {
            continue;
        }
        if (c == '=') {
            padded = true;
            continue;
        }
        const int8_t symbol = table[static_cast<uint8_t>(c)];
        if (symbol == BASE64_NOT_IN_ALPHABET) {
            return Result<Bytes>::Fail(std::string("Base64: the character '") + c + "' is not in the alphabet");
        }
        if (padded) {
            return Result<Bytes>::Fail("Base64: text after the padding");
        }
        // Old bits shift out of the top harmlessly, since at most 12 are pending. "TQ" is 19 and
        // 16, so bits is 1232, and shifting by 4 yields 0x4D.
        bits = bits << BASE64_BITS_PER_CHAR | static_cast<uint32_t>(symbol);
        bitCount += BASE64_BITS_PER_CHAR;
        ++symbolCount;
        if (bitCount >= 8) {
            bitCount -= 8;
            bytes.push_back(static_cast<uint8_t>(bits >> bitCount));
        }
    }
    // One leftover symbol holds 6 bits, too few for a byte.
    if (symbolCount % 4 == 1) {
        return Result<Bytes>::Fail("Base64: a single character left over at the end");
    }
    return bytes;
}

}  // namespace tl
