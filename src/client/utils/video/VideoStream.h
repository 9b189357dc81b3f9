#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "base/Bytes.h"
#include "base/Ref.h"
#include "base/Result.h"

namespace tl {

class Bitmap;
class ZlibReader;

/// A video of the game's own "videoC" format (docs/formats.md), opened for playing forward: its header, where each
/// frame lies, and the picture of the frame decoded last, an opaque bitmap of the video's size.
class VideoStream final : public virtual Object {
public:
    static constexpr char MAGIC[4] = {'V', 'I', 'D', 'C'};
    static constexpr int32_t VERSION = 1;
    static constexpr int32_t MAX_EDGE = 1024;
    static constexpr int32_t MAX_FRAMES_PER_SECOND = 60;
    /// Ten minutes at the highest rate.
    static constexpr int32_t MAX_FRAME_COUNT = 36000;
    static constexpr uint8_t KEY_FRAME = 0;
    static constexpr uint8_t DELTA_FRAME = 1;
    static constexpr size_t BYTES_PER_PIXEL = 3;

    /// Reads the header and the frame table and decodes the first frame; fails on anything malformed there.
    static Result<Ref<VideoStream>> Open(Bytes bytes);

    int32_t width() const { return mWidth; }
    int32_t height() const { return mHeight; }
    int32_t framesPerSecond() const { return mFramesPerSecond; }
    int32_t frameCount() const { return static_cast<int32_t>(mFrames.size()); }
    /// The length in milliseconds: the frame count at the frame rate.
    double durationMs() const;
    /// The index of the frame in `picture`.
    int32_t decodedFrame() const { return mDecodedFrame; }
    const Ref<Bitmap>& picture() const { return mPicture; }

    /// Decodes forward to the frame of the index (capped at the last); an earlier index changes nothing. Fails on a
    /// broken frame, and the picture then keeps the last frame that decoded.
    Result<int32_t> DecodeUpTo(int32_t index);

    VideoStream(Bytes bytes, int32_t width, int32_t height, int32_t framesPerSecond);
    ~VideoStream() override;

private:
    struct Frame {
        uint8_t kind = KEY_FRAME;
        size_t offset = 0;
        size_t length = 0;
    };

    Result<int32_t> ReadFrameTable(int32_t frameCount, size_t start);
    Result<int32_t> DecodeFrame(const Frame& frame);
    void ShowPixels();

    Bytes mBytes;
    int32_t mWidth;
    int32_t mHeight;
    int32_t mFramesPerSecond;
    std::vector<Frame> mFrames;
    /// The decoded frame as rows of R, G, B bytes, which deltas change in place.
    std::vector<uint8_t> mPixels;
    /// Each frame's body inflated, and the inflater that keeps its state from one frame to the next: a playing
    /// video decodes without allocating.
    std::vector<uint8_t> mBody;
    std::unique_ptr<ZlibReader> mInflater;
    int32_t mDecodedFrame = -1;
    Ref<Bitmap> mPicture;
};

}  // namespace tl
