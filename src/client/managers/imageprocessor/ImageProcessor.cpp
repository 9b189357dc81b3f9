#include "client/managers/imageprocessor/ImageProcessor.h"

#include <fmt/format.h>

#include "base/ByteArray.h"
#include "base/DecodeError.h"
#include "base/Zlib.h"
#include "platform/image/Bitmap.h"
#include "platform/image/ImageCodec.h"

namespace tl {
namespace {

constexpr size_t IMAGE_C_HEADER_BYTES = 8;
constexpr size_t IMAGE_C_BYTES_PER_PIXEL = 4;
constexpr Argb OPAQUE_BLACK = 0xFF000000;
// The largest body that a bitmap can take: inflation beyond it is refused before any pixel is read.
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
    Result<Bytes> body = ZlibInflate(bytes, MAX_IMAGE_C_BODY);
    if (!body) {
        return Result<Ref<Bitmap>>::Fail("imageC: " + body.error());
    }
    ByteArray input(std::move(body).value());
    try {
        int32_t width = input.readInt();
        int32_t height = input.readInt();
        if (!IsValidEdge(width) || !IsValidEdge(height)) {
            return Result<Ref<Bitmap>>::Fail(fmt::format("imageC: a {} x {} image is not allowed", width, height));
        }
        size_t pixelCount = static_cast<size_t>(width) * static_cast<size_t>(height);
        input.require(pixelCount * IMAGE_C_BYTES_PER_PIXEL, "pixels");
        Ref<Bitmap> bitmap = New<Bitmap>(width, height, true, 0);
        std::span<uint32_t> words = bitmap->words();
        for (size_t index = 0; index < pixelCount; ++index) {
            words[index] = PremultiplyArgb(input.readUnsignedInt());
        }
        return bitmap;
    } catch (const DecodeError& failure) {
        return Result<Ref<Bitmap>>::Fail(std::string("imageC: ") + failure.what());
    }
}

bool ImageProcessor::ValidateBitmapdata(const Ref<Object>& content) {
    Ref<Bitmap> bitmap = As<Bitmap>(content);
    return bitmap && !bitmap->disposed() && bitmap->width() > 0 && bitmap->height() > 0;
}

}  // namespace tl
