#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "base/math/Mat44.h"

namespace tl {

/// A node's frame animation, one transform a frame, which never changes once made: the nodes of one model share
/// the loader's track, and a clone shares its source's. A node whose frames change takes a new track.
class FrameTrack {
public:
    FrameTrack() = default;
    explicit FrameTrack(std::vector<Mat44> frames)
        : mFrames(std::make_shared<const std::vector<Mat44>>(std::move(frames))) {}
    explicit FrameTrack(std::shared_ptr<const std::vector<Mat44>> frames) : mFrames(std::move(frames)) {}

    size_t size() const { return mFrames ? mFrames->size() : 0; }
    bool empty() const { return size() == 0; }
    const Mat44& operator[](size_t index) const { return (*mFrames)[index]; }
    const Mat44& back() const { return mFrames->back(); }
    /// The frames, to be changed into a new track.
    std::vector<Mat44> copy() const { return mFrames ? *mFrames : std::vector<Mat44>(); }
    void clear() { mFrames = nullptr; }
    /// Whether two tracks are the same frames in memory, not just equal ones.
    bool shares(const FrameTrack& other) const { return mFrames == other.mFrames; }

private:
    std::shared_ptr<const std::vector<Mat44>> mFrames;  // null for no frames
};

}  // namespace tl
