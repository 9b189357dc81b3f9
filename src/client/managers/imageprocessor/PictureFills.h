#pragma once

#include <cstddef>
#include <cstdint>

#include "base/Ref.h"

namespace tl {

class Bitmap;

/// Writes the pixels of the large pictures that loaders hand over unwritten (`ImageProcessor::DecodeFilledLater`), a
/// band each frame, oldest first: their decoding then lies in frames that wait for their turn anyway (a scene
/// change's steps, one a frame) instead of holding up the one that loaded them. A picture that is used before its
/// turn writes the rest of itself then.
class PictureFills final {
public:
    /// What one frame spends writing pixels, in bands of `BAND_BYTES`: a few milliseconds, so that a frame that
    /// waits for its turn still comes in time on a busy machine.
    static constexpr double MS_PER_FRAME = 3;
    static constexpr size_t BAND_BYTES = 512 * 1024;

    /// Writes `bitmap`'s pixels from the next frame on; one that is written already is left out.
    static void Add(const Ref<Bitmap>& bitmap);
    /// How many pictures still have pixels to write.
    static size_t pending();
    /// One frame's band: what the frame dispatcher calls.
    static void OnFrame(double elapsed);
};

}  // namespace tl
