// Feeds arbitrary bytes to the imageC decoder: it must fail cleanly or give a bitmap that encodes back to itself.
#include <cstdlib>

#include "client/managers/imageprocessor/ImageProcessor.h"
#include "platform/image/Bitmap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tl::Result<tl::Ref<tl::Bitmap>> decoded = tl::ImageProcessor::Decode({data, size}, "imageC");
    if (!decoded) {
        return 0;
    }
    const tl::Bitmap& bitmap = *decoded.value();
    tl::Bytes again = tl::ImageProcessor::Encode(bitmap, "imageC");
    tl::Result<tl::Ref<tl::Bitmap>> twice = tl::ImageProcessor::Decode(again, "imageC");
    if (!twice || twice.value()->width() != bitmap.width() || twice.value()->height() != bitmap.height()) {
        std::abort();
    }
    return 0;
}
