#include "client/managers/imageprocessor/ImageProcessor.h"

#include <fmt/format.h>

#include <array>
#include <optional>
#include <string>

#include "base/ByteArray.h"
#include "base/Zlib.h"
#include "platform/image/Bitmap.h"
#include "platform/image/ImageCodec.h"

namespace tl {
namespace {

constexpr size_t IMAGE_C_HEADER_BYTES = 8;
constexpr size_t IMAGE_C_BYTES_PER_PIXEL = 4;
constexpr Argb OPAQUE_BLACK = 0xFF000000;
// The largest body that a bitmap can take, with the bytes after its pixels, which are ignored.
constexpr size_t MAX_IMAGE_C_BODY =
    IMAGE_C_HEADER_BYTES + IMAGE_C_BYTES_PER_PIXEL * static_cast<size_t>(Bitmap::MAX_EDGE) * Bitmap::MAX_EDGE;

bool IsValidEdge(int32_t edge) {
    return edge >= 1 && edge <= Bitmap::MAX_EDGE;
}

}  // namespace

void ImageProcessor::Init() {
    // The platform's PNG and JPEG encoders need no settings beyond the quality passed with each call.
    sInitialized = true;
}

Bytes ImageProcessor::Encode(const Bitmap& bitmap, std::string_view format) {
    if (format == FORMAT_IMAGE_C) {
        return EncodeImageC(bitmap);
    }
    if (format == FORMAT_PNG) {
        return ImageCodec::EncodePng(bitmap);
    }
    return ImageCodec::EncodeJpeg(bitmap, JPEG_QUALITY);
}

Result<Ref<Bitmap>> ImageProcessor::Decode(std::span<const uint8_t> bytes, std::string_view format) {
    if (format != FORMAT_IMAGE_C) {
        return Ref<Bitmap>(nullptr);
    }
    return DecodeImageC(bytes);
}

Bytes ImageProcessor::EncodeImageC(const Bitmap& bitmap) {
    ByteArray output;
    output.writeInt(bitmap.width());
    output.writeInt(bitmap.height());
    for (uint32_t word : bitmap.words()) {
        output.writeUnsignedInt(bitmap.transparent() ? UnpremultiplyArgb(word) : (word | OPAQUE_BLACK));
    }
    output.compress();
    return output.takeBytes();
}

Result<Ref<Bitmap>> ImageProcessor::DecodeImageC(std::span<const uint8_t> bytes) {
    if (bytes.empty()) {
        return New<Bitmap>(EMPTY_IMAGE_EDGE, EMPTY_IMAGE_EDGE, false, OPAQUE_BLACK);
    }
    // The pixels are inflated straight into the bitmap, whose size the two edges before them give.
    ZlibReader body(bytes);
    std::array<uint8_t, IMAGE_C_HEADER_BYTES> header{};
    if (std::optional<std::string> error = body.read(header)) {
        return Result<Ref<Bitmap>>::Fail("imageC: " + *error);
    }
    ByteArray edges(header);
    const int32_t width = edges.readInt();
    const int32_t height = edges.readInt();
    if (!IsValidEdge(width) || !IsValidEdge(height)) {
        return Result<Ref<Bitmap>>::Fail(fmt::format("imageC: a {} x {} image is not allowed", width, height));
    }
    // Every pixel is inflated into it, or the picture is refused.
    Ref<Bitmap> bitmap = New<Bitmap>(width, height, true, Bitmap::Unfilled{});
    std::span<uint32_t> words = bitmap->words();
    const std::span<uint8_t> pixelBytes(reinterpret_cast<uint8_t*>(words.data()), words.size_bytes());
    if (std::optional<std::string> error = body.read(pixelBytes)) {
        return Result<Ref<Bitmap>>::Fail("imageC: pixels: " + *error);
    }
    // Bytes beyond the pixels are ignored, but the stream's checksum is still checked.
    if (std::optional<std::string> error = body.finish(MAX_IMAGE_C_BODY - IMAGE_C_HEADER_BYTES - pixelBytes.size())) {
        return Result<Ref<Bitmap>>::Fail("imageC: " + *error);
    }
    PremultiplyBigEndianArgb(words);
    return bitmap;
}

bool ImageProcessor::ValidateBitmapdata(const Ref<Object>& content) {
    Ref<Bitmap> bitmap = As<Bitmap>(content);
    return bitmap && !bitmap->disposed() && bitmap->width() > 0 && bitmap->height() > 0;
}

}  // namespace tl
