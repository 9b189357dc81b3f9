#pragma once

#include <cstdint>
#include <vector>

#include "base/Bytes.h"
#include "base/Object.h"

namespace tl {

class AtfData;
class Bitmap;

/// One mip level of ATF data as plain pixels: RGBA bytes, rows from the top, not premultiplied.
struct AtfLevel {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> rgba;
};

/// Decodes the body of ATF data behind its header into plain pixels, largest level first, one level for each texture
/// the header counts. The GPU layer takes plain pixels only, so compressed textures are decoded here on the CPU.
///
/// The body holds, level after level, lumps: a big-endian byte length (three bytes in the older header layout, four in
/// the newer one) and that many bytes. A plain-colour level (format codes 0 and 1) is one lump of RGB or RGBA rows. A
/// compressed level holds one lump a GPU family: first the 4 x 4 block-compressed lump that desktop GPUs read (8-byte
/// colour blocks for "compressed", 16-byte colour-and-alpha blocks for "compressedAlpha"), then the lumps of the other
/// families (two, or three for format codes 12 and 13), which are skipped. An empty desktop lump leaves the level
/// transparent black. A body cut short or a lump too small for its level is a `DecodeError`.
std::vector<AtfLevel> DecodeAtfLevels(const AtfData& header);

/// The largest level of ATF data as a bitmap, for the places that take pictures (the 3D layer's textures); a
/// `DecodeError` for broken data or data without levels.
Ref<Bitmap> DecodeAtfBitmap(const Bytes& data);

}  // namespace tl
