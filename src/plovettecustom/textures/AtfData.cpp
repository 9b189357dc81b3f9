/*
 * Parses the front part of ATF bytes once, in the constructor, into a format name, a pixel size, a
 * level count and the offset where the body starts. A failed check throws, so an object that
 * exists describes a header that passed them all. The bytes are kept by reference and must outlive
 * the object.
 */
#include "plovettecustom/textures/AtfData.h"

#include <algorithm>

#include "base/DecodeError.h"

namespace tl {
namespace {

constexpr size_t ATF_SIGNATURE_LENGTH = 3;
constexpr size_t ATF_LEVELS_OFFSET = 5;
constexpr size_t ATF_MARKER_OFFSET = 6;
constexpr uint8_t ATF_EXTENDED_MARKER = 255;
constexpr size_t ATF_EXTENDED_FORMAT_OFFSET = 12;
constexpr size_t ATF_FIELDS_AFTER_FORMAT = 3;
constexpr uint8_t ATF_FORMAT_CODE_MASK = 0x7F;

const char* AtfFormatName(uint8_t code) {
    switch (code) {
    case 0:
    case 1:
        return "bgra";
    case 2:
    case 3:
    case 12:
        return "compressed";
    case 4:
    case 5:
    case 13:
        return "compressedAlpha";
    default:
        return nullptr;
    }
}

}  // namespace

bool AtfData::isAtfData(const Bytes& data) {
    return data.size() >= ATF_SIGNATURE_LENGTH && data[0] == 'A' && data[1] == 'T' && data[2] == 'F';
}

// Counts the halvings of the longer side down to 1, so an 8 x 2 texture has 4 levels (8, 4, 2, 1).
int32_t AtfData::MipLevelCount(int32_t width, int32_t height) {
    int32_t count = 1;
    for (int32_t side = std::max(width, height); side > 1; side >>= 1) {
        ++count;
    }
    return count;
}

AtfData::AtfData(const Bytes& data) : mData(data) {
    if (!isAtfData(data)) {
        throw DecodeError("Invalid ATF data");
    }
    // The header must hold every field read below, and the sizes must be ones a GPU texture can have.
    if (data.size() <= ATF_MARKER_OFFSET) {
        throw DecodeError("Invalid ATF data: the header is cut short");
    }
    const bool extended = data[ATF_MARKER_OFFSET] == ATF_EXTENDED_MARKER;
    // The older layout has its format byte where the newer one has the marker, so all that follows
    // shifts: the body starts at byte 10 or at byte 16.
    const size_t formatOffset = extended ? ATF_EXTENDED_FORMAT_OFFSET : ATF_MARKER_OFFSET;
    if (data.size() < formatOffset + ATF_FIELDS_AFTER_FORMAT + 1) {
        throw DecodeError("Invalid ATF data: the header is cut short");
    }
    mNewerLayout = extended;
    mFormatCode = data[formatOffset] & ATF_FORMAT_CODE_MASK;
    const char* format = AtfFormatName(mFormatCode);
    if (format == nullptr) {
        throw DecodeError("Invalid ATF format");
    }
    mFormat = format;
    const uint8_t widthExponent = data[formatOffset + 1];
    const uint8_t heightExponent = data[formatOffset + 2];
    if (widthExponent > MAX_SIZE_EXPONENT || heightExponent > MAX_SIZE_EXPONENT) {
        throw DecodeError("Invalid ATF data: the texture is larger than 4096 pixels");
    }
    mWidth = 1 << widthExponent;
    mHeight = 1 << heightExponent;
    mNumTextures = data[formatOffset + 3];
    // The newer layout's level byte, when not 0, overrides the count: an odd value means one level
    // and an even one is halved, so 12 gives 6 and 13 gives 1.
    if (extended && data[ATF_LEVELS_OFFSET] != 0) {
        const uint8_t levels = data[ATF_LEVELS_OFFSET];
        mNumTextures = (levels & 1) != 0 ? 1 : (levels >> 1);
    }
    mPosition = formatOffset + ATF_FIELDS_AFTER_FORMAT + 1;
}

}  // namespace tl
