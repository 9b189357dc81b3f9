#include "client/managers/imageprocessor/ImageProcessor.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/ByteArray.h"
#include "base/Log.h"
#include "base/Zlib.h"
#include "client/managers/imageprocessor/PictureFills.h"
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

/// An imageC file's stream read in turn: its two edges, then its pixels band by band, straight into the bitmap's
/// words and premultiplied as each band comes, then the rest of the stream, so that its checksum is checked.
class ImageCStream {
public:
    explicit ImageCStream(std::span<const uint8_t> file) : mBody(file) {}

    /// The picture's edges; the reason when the stream has no header or the size is not allowed.
    std::optional<std::string> readEdges(int32_t& width, int32_t& height) {
        std::array<uint8_t, IMAGE_C_HEADER_BYTES> header{};
        if (std::optional<std::string> error = mBody.read(header)) {
            return "imageC: " + *error;
        }
        ByteArray edges(header);
        width = edges.readInt();
        height = edges.readInt();
        if (!IsValidEdge(width) || !IsValidEdge(height)) {
            return fmt::format("imageC: a {} x {} image is not allowed", width, height);
        }
        return std::nullopt;
    }

    /// Writes the next band of about `budgetBytes` into `words`, and checks the stream after the last; the reason
    /// when the stream is damaged, after which the band and the words after it are left in an unknown state.
    std::optional<std::string> readPixels(std::span<uint32_t> words, size_t budgetBytes) {
        const size_t band = std::min(words.size() - mWordsRead, std::max<size_t>(1, budgetBytes / sizeof(uint32_t)));
        const std::span<uint32_t> bandWords = words.subspan(mWordsRead, band);
        const std::span<uint8_t> bandBytes(reinterpret_cast<uint8_t*>(bandWords.data()), bandWords.size_bytes());
        if (std::optional<std::string> error = mBody.read(bandBytes)) {
            return "imageC: pixels: " + *error;
        }
        PremultiplyBigEndianArgb(bandWords);
        mWordsRead += band;
        if (mWordsRead == words.size()) {
            // Bytes beyond the pixels are ignored, but the stream's checksum is still checked.
            if (std::optional<std::string> error =
                    mBody.finish(MAX_IMAGE_C_BODY - IMAGE_C_HEADER_BYTES - words.size_bytes())) {
                return "imageC: " + *error;
            }
        }
        return std::nullopt;
    }

    bool allRead(std::span<const uint32_t> words) const { return mWordsRead == words.size(); }
    size_t wordsRead() const { return mWordsRead; }

private:
    ZlibReader mBody;
    size_t mWordsRead = 0;
};

/// Inflates an imageC file's whole stream without keeping its pixels: the reason when the stream is damaged, cut
/// short before its last pixel or fails its checksum. A picture whose pixels are written later is checked so first,
/// so that it is refused at once, as one decoded at once is, instead of coming with pixels that cannot be read.
std::optional<std::string> CheckImageCStream(std::span<const uint8_t> file, size_t pixelBytes) {
    // Small enough to stay in the processor's cache, large enough that the inflater's history is a small cost.
    constexpr size_t SCRATCH_BYTES = 256 * 1024;
    std::vector<uint8_t> scratch(std::min(SCRATCH_BYTES, IMAGE_C_HEADER_BYTES + pixelBytes));
    ZlibReader body(file);
    for (size_t left = IMAGE_C_HEADER_BYTES + pixelBytes; left > 0;) {
        const size_t piece = std::min(left, scratch.size());
        if (std::optional<std::string> error = body.read(std::span<uint8_t>(scratch.data(), piece))) {
            return "imageC: pixels: " + *error;
        }
        left -= piece;
    }
    if (std::optional<std::string> error = body.finish(MAX_IMAGE_C_BODY - IMAGE_C_HEADER_BYTES - pixelBytes)) {
        return "imageC: " + *error;
    }
    return std::nullopt;
}

/// The pixels of an imageC file whose stream was checked whole, written into its bitmap a band at a time.
class ImageCFill final : public PixelFill {
public:
    explicit ImageCFill(Bytes file) : mFile(std::move(file)), mStream(mFile) {}

    std::optional<std::string> readEdges(int32_t& width, int32_t& height) { return mStream.readEdges(width, height); }
    ImageCStream& stream() { return mStream; }
    std::span<const uint8_t> file() const { return mFile; }

    bool writeSome(std::span<uint32_t> words, size_t budgetBytes) override {
        const size_t written = mStream.wordsRead();
        if (std::optional<std::string> error = mStream.readPixels(words, budgetBytes)) {
            // The stream read to its end when it was checked: a failure now is a fault of the reader.
            LogError("a checked picture of {} bytes could not be read to its end ({}); the rest of it stays clear",
                     mFile.size(), *error);
            std::fill(words.begin() + static_cast<std::ptrdiff_t>(written), words.end(), 0U);
            return true;
        }
        return mStream.allRead(words);
    }

private:
    Bytes mFile;  // the stream reads from it, so it stays while the fill does
    ImageCStream mStream;
};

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
    ImageCStream stream(bytes);
    int32_t width = 0;
    int32_t height = 0;
    if (std::optional<std::string> error = stream.readEdges(width, height)) {
        return Result<Ref<Bitmap>>::Fail(*error);
    }
    // Every pixel is inflated into it, or the picture is refused.
    Ref<Bitmap> bitmap = New<Bitmap>(width, height, true, Bitmap::Unfilled{});
    if (std::optional<std::string> error = stream.readPixels(bitmap->words(), SIZE_MAX)) {
        return Result<Ref<Bitmap>>::Fail(*error);
    }
    return bitmap;
}

Result<Ref<Bitmap>> ImageProcessor::DecodeFilledLater(Bytes bytes, std::string_view format) {
    if (format != FORMAT_IMAGE_C || bytes.empty()) {
        return Decode(bytes, format);
    }
    auto fill = std::make_unique<ImageCFill>(std::move(bytes));
    int32_t width = 0;
    int32_t height = 0;
    if (std::optional<std::string> error = fill->readEdges(width, height)) {
        return Result<Ref<Bitmap>>::Fail(*error);
    }
    if (int64_t{width} * height < FILLED_LATER_PIXELS) {
        Ref<Bitmap> bitmap = New<Bitmap>(width, height, true, Bitmap::Unfilled{});
        ImageCStream& stream = fill->stream();
        if (std::optional<std::string> error = stream.readPixels(bitmap->words(), SIZE_MAX)) {
            return Result<Ref<Bitmap>>::Fail(*error);
        }
        return bitmap;
    }
    const size_t pixelBytes = IMAGE_C_BYTES_PER_PIXEL * static_cast<size_t>(width) * static_cast<size_t>(height);
    if (std::optional<std::string> error = CheckImageCStream(fill->file(), pixelBytes)) {
        return Result<Ref<Bitmap>>::Fail(*error);
    }
    Ref<Bitmap> bitmap = New<Bitmap>(width, height, true, std::move(fill));
    PictureFills::Add(bitmap);
    return bitmap;
}

bool ImageProcessor::ValidateBitmapdata(const Ref<Object>& content) {
    Ref<Bitmap> bitmap = As<Bitmap>(content);
    return bitmap && !bitmap->disposed() && bitmap->width() > 0 && bitmap->height() > 0;
}

}  // namespace tl
