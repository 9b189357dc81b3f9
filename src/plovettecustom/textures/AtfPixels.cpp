/*
 * Turns the body of ATF data into RGBA pixels on the CPU. DecodeAtfLevels walks the body once
 * through a LumpReader and hands the first lump of each level to DecodePlain or DecodeBlocks,
 * chosen by the header's format code; the other lumps are read only to step over them. The
 * reader's position is the only link between levels, so every lump of a level must be taken, in
 * order, before the next level starts. DecodeAtfBitmap runs the same path and repacks just the
 * first level.
 */
#include "plovettecustom/textures/AtfPixels.h"

#include <algorithm>
#include <array>
#include <span>

#include "base/DecodeError.h"
#include "platform/image/Bitmap.h"
#include "plovettecustom/textures/AtfData.h"

namespace tl {
namespace {

constexpr int32_t BLOCK_SIDE = 4;
constexpr size_t COLOR_BLOCK_BYTES = 8;
constexpr size_t COLOR_ALPHA_BLOCK_BYTES = 16;
constexpr size_t FAMILY_LUMPS = 3;
constexpr size_t FAMILY_LUMPS_WITH_ETC2 = 4;
constexpr uint8_t CODE_RGB = 0;
constexpr uint8_t CODE_RGBA = 1;
constexpr uint8_t CODE_COMPRESSED_ETC2 = 12;
constexpr uint8_t CODE_COMPRESSED_ALPHA_ETC2 = 13;

using Rgba = std::array<uint8_t, 4>;

/// Reads the body lump by lump.
class LumpReader {
public:
    LumpReader(std::span<const uint8_t> body, bool fourByteLengths)
        : mBody(body), mLengthBytes(fourByteLengths ? 4 : 3) {}

    std::span<const uint8_t> next() {
        if (mBody.size() - mPosition < mLengthBytes) {
            throw DecodeError("Invalid ATF data: the texture body is cut short");
        }
        size_t length = 0;
        for (size_t index = 0; index < mLengthBytes; ++index) {
            // The first byte weighs most: 00 01 00 gives a length of 256.
            length = (length << 8) | mBody[mPosition++];
        }
        // Compares with what is left instead of adding the length to the position, which could
        // wrap; mPosition never passes the end, so the subtraction cannot.
        if (mBody.size() - mPosition < length) {
            throw DecodeError("Invalid ATF data: a texture lump is cut short");
        }
        std::span<const uint8_t> lump = mBody.subspan(mPosition, length);
        mPosition += length;
        return lump;
    }

private:
    std::span<const uint8_t> mBody;
    size_t mLengthBytes;
    size_t mPosition = 0;
};

size_t LumpsPerLevel(uint8_t code) {
    if (code == CODE_RGB || code == CODE_RGBA) {
        return 1;
    }
    return code == CODE_COMPRESSED_ETC2 || code == CODE_COMPRESSED_ALPHA_ETC2 ? FAMILY_LUMPS_WITH_ETC2 : FAMILY_LUMPS;
}

// Widens the 5 and 6 bit channels by scaling, so that full stays full: red 31 gives 255, and red
// 16 gives 4080 / 31 = 131, rounded down.
Rgba FromRgb565(uint16_t packed) {
    const auto red = static_cast<uint8_t>(((packed >> 11) & 0x1F) * 255 / 31);
    const auto green = static_cast<uint8_t>(((packed >> 5) & 0x3F) * 255 / 63);
    const auto blue = static_cast<uint8_t>((packed & 0x1F) * 255 / 31);
    return {red, green, blue, 255};
}

// Weighted mean of the three colour channels, rounded down: weights 2 and 1 on 255 and 0 give 510
// / 3 = 170. The alphas of the inputs are ignored.
Rgba Mix(const Rgba& first, const Rgba& second, int32_t firstWeight, int32_t secondWeight) {
    Rgba mixed{};
    for (size_t channel = 0; channel < 3; ++channel) {
        mixed[channel] = static_cast<uint8_t>((first[channel] * firstWeight + second[channel] * secondWeight) /
                                              (firstWeight + secondWeight));
    }
    mixed[3] = 255;
    return mixed;
}

uint16_t LittleEndian16(const uint8_t* bytes) {
    return static_cast<uint16_t>(bytes[0] | (bytes[1] << 8));
}

/// The four colours of an 8-byte colour block. With the first colour not above the second the block has three colours
/// and transparent black, unless `fourColors` forces the four-colour reading (the colour part of an alpha block).
std::array<Rgba, 4> BlockPalette(const uint8_t* block, bool fourColors, bool opaque) {
    const uint16_t firstPacked = LittleEndian16(block);
    const uint16_t secondPacked = LittleEndian16(block + 2);
    const Rgba first = FromRgb565(firstPacked);
    const Rgba second = FromRgb565(secondPacked);
    if (fourColors || firstPacked > secondPacked) {
        return {first, second, Mix(first, second, 2, 1), Mix(first, second, 1, 2)};
    }
    const Rgba black{0, 0, 0, static_cast<uint8_t>(opaque ? 255 : 0)};
    return {first, second, Mix(first, second, 1, 1), black};
}

/// The sixteen alpha values of the alpha half of a 16-byte block, pixel by pixel in rows.
std::array<uint8_t, 16> BlockAlphas(const uint8_t* block) {
    const int32_t first = block[0];
    const int32_t second = block[1];
    std::array<uint8_t, 8> ramp{static_cast<uint8_t>(first), static_cast<uint8_t>(second)};
    // With first above second, six steps lie between them: 255 and 0 give 218 for step 1.
    // Otherwise only four do (0 and 255 give 51, 102, 153 and 204), and the last two entries are
    // fixed at fully clear and fully opaque.
    if (first > second) {
        for (int32_t step = 1; step <= 6; ++step) {
            ramp[static_cast<size_t>(step + 1)] = static_cast<uint8_t>(((7 - step) * first + step * second) / 7);
        }
    } else {
        for (int32_t step = 1; step <= 4; ++step) {
            ramp[static_cast<size_t>(step + 1)] = static_cast<uint8_t>(((5 - step) * first + step * second) / 5);
        }
        ramp[6] = 0;
        ramp[7] = 255;
    }
    // Sixteen 3-bit indices fill 48 bits and cross byte borders, so the six bytes are joined,
    // lowest first, before an index is taken out; pixel 5 uses bits 15 to 17.
    uint64_t indices = 0;
    for (size_t index = 0; index < 6; ++index) {
        indices |= static_cast<uint64_t>(block[2 + index]) << (8 * index);
    }
    std::array<uint8_t, 16> alphas{};
    for (size_t pixel = 0; pixel < alphas.size(); ++pixel) {
        alphas[pixel] = ramp[(indices >> (3 * pixel)) & 0x7];
    }
    return alphas;
}

void PutPixel(AtfLevel& level, int32_t x, int32_t y, const Rgba& color) {
    if (x >= level.width || y >= level.height) {
        return;  // blocks of levels smaller than 4 pixels hang over the edge
    }
    const auto offset = (static_cast<size_t>(y) * static_cast<size_t>(level.width) + static_cast<size_t>(x)) * 4;
    std::copy(color.begin(), color.end(), level.rgba.begin() + static_cast<ptrdiff_t>(offset));
}

void DecodeBlocks(std::span<const uint8_t> lump, bool withAlpha, AtfLevel& level) {
    if (lump.empty()) {
        return;
    }
    // Rounds up to whole blocks: a side of 8 takes 2, and a side of 2 or 1 still takes 1, so an 8
    // x 8 level with alpha needs 4 * 16 = 64 bytes. The size is checked once here, which lets the
    // loop below move its pointer without further tests.
    const int32_t across = std::max(1, (level.width + BLOCK_SIDE - 1) / BLOCK_SIDE);
    const int32_t down = std::max(1, (level.height + BLOCK_SIDE - 1) / BLOCK_SIDE);
    const size_t blockBytes = withAlpha ? COLOR_ALPHA_BLOCK_BYTES : COLOR_BLOCK_BYTES;
    if (lump.size() < static_cast<size_t>(across) * static_cast<size_t>(down) * blockBytes) {
        throw DecodeError("Invalid ATF data: a compressed level holds too few blocks");
    }
    const uint8_t* block = lump.data();
    for (int32_t blockY = 0; blockY < down; ++blockY) {
        for (int32_t blockX = 0; blockX < across; ++blockX, block += blockBytes) {
            const uint8_t* colorPart = withAlpha ? block + 8 : block;
            // Colour halves of alpha blocks are read as four colours whatever the order of the
            // two; without alpha the black entry is made opaque, so such a block has no clear
            // pixels.
            const std::array<Rgba, 4> palette = BlockPalette(colorPart, withAlpha, !withAlpha);
            const std::array<uint8_t, 16> alphas = withAlpha ? BlockAlphas(block) : std::array<uint8_t, 16>{};
            const uint32_t indices = static_cast<uint32_t>(colorPart[4]) | (static_cast<uint32_t>(colorPart[5]) << 8) |
                                     (static_cast<uint32_t>(colorPart[6]) << 16) |
                                     (static_cast<uint32_t>(colorPart[7]) << 24);
            // Two bits a pixel, lowest first, row by row: pixel 6 uses bits 12 and 13 and lands at
            // column 2, row 1 of its block.
            for (int32_t pixel = 0; pixel < BLOCK_SIDE * BLOCK_SIDE; ++pixel) {
                Rgba color = palette[(indices >> (2 * pixel)) & 0x3];
                if (withAlpha) {
                    color[3] = alphas[static_cast<size_t>(pixel)];
                }
                PutPixel(level, blockX * BLOCK_SIDE + pixel % BLOCK_SIDE, blockY * BLOCK_SIDE + pixel / BLOCK_SIDE,
                         color);
            }
        }
    }
}

// Copies the rows as they are and fills in alpha 255 for three-byte pixels. Bytes beyond the
// pixels needed are ignored; an empty lump is an error here, unlike in DecodeBlocks.
void DecodePlain(std::span<const uint8_t> lump, bool withAlpha, AtfLevel& level) {
    const size_t channels = withAlpha ? 4 : 3;
    const size_t pixels = static_cast<size_t>(level.width) * static_cast<size_t>(level.height);
    if (lump.size() < pixels * channels) {
        throw DecodeError("Invalid ATF data: a plain level holds too few pixels");
    }
    for (size_t pixel = 0; pixel < pixels; ++pixel) {
        const uint8_t* source = lump.data() + pixel * channels;
        uint8_t* target = level.rgba.data() + pixel * 4;
        std::copy(source, source + 3, target);
        target[3] = withAlpha ? source[3] : 255;
    }
}

}  // namespace

std::vector<AtfLevel> DecodeAtfLevels(const AtfData& header) {
    const Bytes& data = header.data();
    LumpReader lumps(std::span<const uint8_t>(data).subspan(header.position()), header.newerLayout());
    const uint8_t code = header.formatCode();
    const bool withAlpha = header.format() != "compressed" && code != CODE_RGB;
    // Each level halves the one before it, so a count beyond the size's mip chain describes levels that cannot be.
    if (header.numTextures() > AtfData::MipLevelCount(header.width(), header.height())) {
        throw DecodeError("Invalid ATF data: it counts more levels than its size has");
    }
    std::vector<AtfLevel> levels;
    for (int32_t index = 0; index < header.numTextures(); ++index) {
        const std::span<const uint8_t> desktop = lumps.next();  // a body cut short fails before any level is made
        AtfLevel& level = levels.emplace_back();
        // The shorter side reaches 1 first and must stay there: 8 x 2 goes on to 4 x 1, 2 x 1 and
        // 1 x 1.
        level.width = std::max(1, header.width() >> index);
        level.height = std::max(1, header.height() >> index);
        level.rgba.assign(static_cast<size_t>(level.width) * static_cast<size_t>(level.height) * 4, 0);
        if (code == CODE_RGB || code == CODE_RGBA) {
            DecodePlain(desktop, withAlpha, level);
        } else {
            DecodeBlocks(desktop, withAlpha, level);
        }
        // Starts at 1 because the first lump is already taken. It runs for the last level too, so
        // a body that lacks that level's other lumps fails.
        for (size_t other = 1; other < LumpsPerLevel(code); ++other) {
            lumps.next();
        }
    }
    return levels;
}

Ref<Bitmap> DecodeAtfBitmap(const Bytes& data) {
    const AtfData header(data);
    const std::vector<AtfLevel> levels = DecodeAtfLevels(header);
    if (levels.empty()) {
        throw DecodeError("Invalid ATF data: it holds no texture");
    }
    const AtfLevel& largest = levels.front();
    Ref<Bitmap> bitmap = New<Bitmap>(largest.width, largest.height, true);
    for (int32_t y = 0; y < largest.height; ++y) {
        for (int32_t x = 0; x < largest.width; ++x) {
            const uint8_t* pixel =
                largest.rgba.data() + (static_cast<size_t>(y) * static_cast<size_t>(largest.width) + x) * 4;
            // Packs alpha into the top byte, then red, green and blue: the hex bytes 10 20 30 FF
            // become 0xFF102030.
            bitmap->setPixel32(x, y,
                               (static_cast<uint32_t>(pixel[3]) << 24) | (static_cast<uint32_t>(pixel[0]) << 16) |
                                   (static_cast<uint32_t>(pixel[1]) << 8) | pixel[2]);
        }
    }
    return bitmap;
}

}  // namespace tl
