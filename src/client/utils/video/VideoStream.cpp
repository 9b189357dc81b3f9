/*
 * Holds a whole video file in memory and rebuilds its frames in order. Open checks the header,
 * ReadFrameTable notes where each body lies, and DecodeUpTo inflates bodies into mBody, merges
 * them into mPixels and has ShowPixels write the bitmap. A delta builds on the frame before it, so
 * no frame can be skipped and mDecodedFrame must match what mPixels holds. Going back takes a
 * newly opened stream.
 */
#include "client/utils/video/VideoStream.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "base/ByteArray.h"
#include "base/DecodeError.h"
#include "base/Zlib.h"
#include "platform/image/Bitmap.h"

namespace tl {

namespace {

constexpr uint32_t VIDEO_OPAQUE_BLACK = 0xFF000000;
// One byte for the kind and four for the body's length.
constexpr size_t VIDEO_FRAME_HEADER_BYTES = 5;

bool IsVideoEdge(int32_t edge) {
    return edge >= 1 && edge <= VideoStream::MAX_EDGE;
}

template <class T>
Result<T> VideoFailure(const std::string& reason) {
    return Result<T>::Fail("videoC: " + reason);
}

}  // namespace

// mBody takes its size from mPixels, so mPixels must stay declared before it. At the largest size,
// 1024 x 1024, each of the two buffers is 3,145,728 bytes, which is why Open checks the edges
// before constructing.
VideoStream::VideoStream(Bytes bytes, int32_t width, int32_t height, int32_t framesPerSecond)
    : mBytes(std::move(bytes)), mWidth(width), mHeight(height), mFramesPerSecond(framesPerSecond),
      mPixels(static_cast<size_t>(width) * static_cast<size_t>(height) * BYTES_PER_PIXEL, 0), mBody(mPixels.size(), 0),
      mInflater(std::make_unique<ZlibReader>(std::span<const uint8_t>())),
      mPicture(New<Bitmap>(width, height, false, VIDEO_OPAQUE_BLACK)) {}

VideoStream::~VideoStream() = default;

Result<Ref<VideoStream>> VideoStream::Open(Bytes bytes) {
    int32_t width = 0;
    int32_t height = 0;
    int32_t framesPerSecond = 0;
    int32_t frameCount = 0;
    size_t tableStart = 0;
    try {
        ByteArray input(std::span<const uint8_t>(bytes.data(), bytes.size()));
        // The memcmp below reads the raw bytes without the reader's bounds checks, so the length
        // has to be established first.
        input.require(sizeof(MAGIC), "magic");
        if (std::memcmp(bytes.data(), MAGIC, sizeof(MAGIC)) != 0) {
            return VideoFailure<Ref<VideoStream>>("not a video");
        }
        // memcmp moved no position, so the reader is put behind the magic by hand.
        input.setPosition(sizeof(MAGIC));
        const int32_t version = input.readInt();
        if (version != VERSION) {
            return VideoFailure<Ref<VideoStream>>(fmt::format("version {} is not read", version));
        }
        width = input.readInt();
        height = input.readInt();
        framesPerSecond = input.readInt();
        frameCount = input.readInt();
        // Kept as an offset (24: four bytes of magic and five ints) because the bytes are moved
        // into the stream below and read there by a new reader.
        tableStart = input.position();
    } catch (const DecodeError& failure) {
        return VideoFailure<Ref<VideoStream>>(failure.what());
    }
    if (!IsVideoEdge(width) || !IsVideoEdge(height)) {
        return VideoFailure<Ref<VideoStream>>(fmt::format("a {} x {} video is not allowed", width, height));
    }
    if (framesPerSecond < 1 || framesPerSecond > MAX_FRAMES_PER_SECOND) {
        return VideoFailure<Ref<VideoStream>>(fmt::format("{} frames a second are not allowed", framesPerSecond));
    }
    if (frameCount < 1 || frameCount > MAX_FRAME_COUNT) {
        return VideoFailure<Ref<VideoStream>>(fmt::format("{} frames are not allowed", frameCount));
    }
    Ref<VideoStream> stream = New<VideoStream>(std::move(bytes), width, height, framesPerSecond);
    if (Result<int32_t> table = stream->ReadFrameTable(frameCount, tableStart); !table) {
        return Result<Ref<VideoStream>>::Fail(table.error());
    }
    // Decoding frame 0 here gives the picture its content before playback starts, and a broken
    // first frame fails the open.
    if (Result<int32_t> first = stream->DecodeUpTo(0); !first) {
        return Result<Ref<VideoStream>>::Fail(first.error());
    }
    return stream;
}

// Every frame's place is known before playing, so a file cut short fails here and not halfway through.
Result<int32_t> VideoStream::ReadFrameTable(int32_t frameCount, size_t start) {
    ByteArray input(std::span<const uint8_t>(mBytes.data(), mBytes.size()));
    input.setPosition(start);
    // The count comes from the file, so the bytes left limit the reservation: a header claiming
    // 36000 frames with 50 bytes remaining reserves only 10 entries.
    mFrames.reserve(
        static_cast<size_t>(std::min<size_t>(frameCount, input.bytesAvailable() / VIDEO_FRAME_HEADER_BYTES)));
    try {
        for (int32_t index = 0; index < frameCount; ++index) {
            Frame frame;
            frame.kind = input.readUnsignedByte();
            const int32_t length = input.readInt();
            if (frame.kind != KEY_FRAME && frame.kind != DELTA_FRAME) {
                return VideoFailure<int32_t>(fmt::format("frame {} is of unknown kind {}", index, frame.kind));
            }
            if (index == 0 && frame.kind != KEY_FRAME) {
                return VideoFailure<int32_t>("the first frame is not a key frame");
            }
            if (length < 0) {
                return VideoFailure<int32_t>(fmt::format("frame {} has a negative length", index));
            }
            frame.length = static_cast<size_t>(length);
            // This check keeps offset plus length inside mBytes; DecodeFrame relies on it when it
            // forms a span from the raw pointer.
            input.require(frame.length, "frame");
            frame.offset = input.position();
            // Headers and bodies alternate. With the first header at 24 and a body of 100 bytes,
            // the body lies at 29 and the next header at 129.
            input.setPosition(frame.offset + frame.length);
            mFrames.push_back(frame);
        }
    } catch (const DecodeError& failure) {
        return VideoFailure<int32_t>(failure.what());
    }
    return frameCount;
}

double VideoStream::durationMs() const {
    // 45 frames at 30 a second last 1500 ms; 1000.0 keeps the division from being done in
    // integers.
    return frameCount() * 1000.0 / mFramesPerSecond;
}

Result<int32_t> VideoStream::DecodeUpTo(int32_t index) {
    const int32_t target = std::min(index, frameCount() - 1);
    if (target <= mDecodedFrame) {
        return mDecodedFrame;
    }
    const int32_t shown = mDecodedFrame;
    // Going from frame 3 to 6 decodes 4, 5 and 6 but converts to the bitmap once, after the last.
    for (int32_t next = mDecodedFrame + 1; next <= target; ++next) {
        if (Result<int32_t> decoded = DecodeFrame(mFrames[static_cast<size_t>(next)]); !decoded) {
            // If 4 and 5 decoded and 6 failed, the bitmap still shows 3, so it is brought up to 5
            // here. mDecodedFrame stays at 5, and a later call tries 6 again.
            if (mDecodedFrame != shown) {
                ShowPixels();
            }
            return VideoFailure<int32_t>(fmt::format("frame {}: {}", next, decoded.error()));
        }
        mDecodedFrame = next;
    }
    ShowPixels();
    return mDecodedFrame;
}

// A key frame replaces the pixels; a delta is XORed into them, so that unchanged pixels are runs of zeros. A body
// must inflate to exactly one frame's pixels.
Result<int32_t> VideoStream::DecodeFrame(const Frame& frame) {
    mInflater->restart(std::span<const uint8_t>(mBytes.data() + frame.offset, frame.length));
    // mPixels is not touched until both length checks have passed, so a body that fails leaves the
    // previous frame whole. The reasons carry no "videoC" prefix, as DecodeUpTo adds it.
    if (std::optional<std::string> error = mInflater->read(mBody)) {
        return Result<int32_t>::Fail(fmt::format("fewer than the {} bytes expected: {}", mBody.size(), *error));
    }
    if (std::optional<std::string> error = mInflater->finish(0)) {
        return Result<int32_t>::Fail(fmt::format("more than the {} bytes expected: {}", mBody.size(), *error));
    }
    if (frame.kind == KEY_FRAME) {
        std::copy(mBody.begin(), mBody.end(), mPixels.begin());
    } else {
        for (size_t offset = 0; offset < mPixels.size(); ++offset) {
            // A byte of 0x50 with a delta of 0x30 becomes 0x60. Applying the same delta twice
            // would undo it, so each must be applied exactly once.
            mPixels[offset] ^= mBody[offset];
        }
    }
    return static_cast<int32_t>(mBody.size());
}

void VideoStream::ShowPixels() {
    std::span<uint32_t> words = mPicture->words();
    for (size_t pixel = 0; pixel < words.size(); ++pixel) {
        const uint8_t* rgb = mPixels.data() + pixel * BYTES_PER_PIXEL;
        // The bytes 0x12, 0x34, 0x56 become 0xFF123456, with alpha always full.
        words[pixel] = VIDEO_OPAQUE_BLACK | (uint32_t{rgb[0]} << 16) | (uint32_t{rgb[1]} << 8) | rgb[2];
    }
}

}  // namespace tl
