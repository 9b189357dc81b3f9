#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "base/Ref.h"
#include "platform/image/Bitmap.h"

namespace tl {

/// PNG and JPEG: decoding into bitmaps and encoding bitmaps.
class ImageCodec final {
public:
    enum class Format { Png, Jpeg };

    /// The size that an image's header declares, read without decoding.
    struct Header {
        Format format = Format::Png;
        int32_t width = 0;
        int32_t height = 0;
    };

    static constexpr int32_t JPEG_DEFAULT_QUALITY = 80;

    /// The format and size of PNG or JPEG bytes; none for anything else or a header cut short.
    static std::optional<Header> ReadHeader(std::span<const uint8_t> bytes);

    /// Decodes PNG or JPEG bytes into a new transparent bitmap. Null, with a warning, for other or broken
    /// data and for images with an edge above `Bitmap::MAX_EDGE`, which are refused before anything is decoded.
    static Ref<Bitmap> Decode(std::span<const uint8_t> bytes);

    /// The whole bitmap as PNG, with its alpha.
    static std::vector<uint8_t> EncodePng(const Bitmap& bitmap);
    /// The whole bitmap as JPEG at a quality of 1 to 100; transparent parts become black.
    static std::vector<uint8_t> EncodeJpeg(const Bitmap& bitmap, int32_t quality = JPEG_DEFAULT_QUALITY);
};

}  // namespace tl
