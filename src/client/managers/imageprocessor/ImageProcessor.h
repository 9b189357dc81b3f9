#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "base/Bytes.h"
#include "base/Ref.h"
#include "base/Result.h"

namespace tl {

class Bitmap;
class Object;

/// The client's static image codec: writes bitmaps as PNG, JPEG or the own "imageC" format and reads "imageC".
///
/// An "imageC" file is one zlib stream over a big-endian int32 width, int32 height and the pixels as 0xAARRGGBB
/// words, row after row from the top left, colour not premultiplied.
class ImageProcessor final {
public:
    static constexpr std::string_view FORMAT_PNG = "png";
    static constexpr std::string_view FORMAT_JPG = "jpg";
    static constexpr std::string_view FORMAT_IMAGE_C = "imageC";
    static constexpr int32_t JPEG_QUALITY = 80;
    /// What an absent or empty "imageC" decodes to: a small opaque black square.
    static constexpr int32_t EMPTY_IMAGE_EDGE = 4;
    static constexpr bool HasNativeDecode = false;

    /// Prepares the encoder settings once; later calls do nothing.
    static void Init();

    /// "imageC" gives an imageC file, "png" PNG, any other format JPEG at quality 80.
    static Bytes Encode(const Bitmap& bitmap, std::string_view format);

    /// "imageC" decodes an imageC file; any other format gives a null bitmap, and the caller uses the platform's
    /// decoder. A file that does not inflate, has a size outside 1..Bitmap::MAX_EDGE or too few pixel bytes fails.
    static Result<Ref<Bitmap>> Decode(std::span<const uint8_t> bytes, std::string_view format);
    /// Decodes an imageC file as `Decode` does, but a picture of `FILLED_LATER_PIXELS` or more comes at once with its
    /// pixels still to be written: `PictureFills` writes them over the frames that follow, and anything that uses
    /// them first has the rest written then. The whole stream is first inflated without keeping the pixels, so
    /// that a damaged file fails here as it does with `Decode`, and no picture comes with pixels it cannot have.
    static Result<Ref<Bitmap>> DecodeFilledLater(Bytes bytes, std::string_view format);

    /// The pictures whose pixels `DecodeFilledLater` leaves to later frames: the block atlases (2048 wide), whose
    /// decoding would hold one frame of the launch for tens of milliseconds.
    static constexpr int64_t FILLED_LATER_PIXELS = 1024 * 1024;

    /// Whether the content is a bitmap whose bottom-right pixel can be read (not disposed).
    static bool ValidateBitmapdata(const Ref<Object>& content);

private:
    static Bytes EncodeImageC(const Bitmap& bitmap);
    static Result<Ref<Bitmap>> DecodeImageC(std::span<const uint8_t> bytes);

    static inline bool sInitialized = false;
};

}  // namespace tl
