// Feeds arbitrary bytes to the videoC reader: it must fail cleanly or give a video whose every frame decodes or
// fails cleanly, with a picture of the video's size throughout.
#include <cstdlib>

#include "client/utils/video/VideoStream.h"
#include "platform/image/Bitmap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tl::Result<tl::Ref<tl::VideoStream>> opened = tl::VideoStream::Open(tl::Bytes(data, data + size));
    if (!opened) {
        return 0;
    }
    const tl::Ref<tl::VideoStream>& stream = opened.value();
    for (int32_t frame = 1; frame < stream->frameCount(); ++frame) {
        if (!stream->DecodeUpTo(frame)) {
            break;
        }
    }
    if (stream->picture()->width() != stream->width() || stream->picture()->height() != stream->height()) {
        std::abort();
    }
    return 0;
}
