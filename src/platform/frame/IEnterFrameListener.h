#pragma once

#include "base/Object.h"

namespace tl {

/// A per-frame listener called through an interface method, so that a frame pass creates no closure.
class IEnterFrameListener : public virtual Object {
public:
    /// Called once per frame with the milliseconds elapsed since the dispatcher's previous frame.
    virtual void onEnterFrame(double elapsed) = 0;
};

/// The owner of the frame clock, told as each pass of the interface-based dispatcher begins, before the pass reads
/// its time source: it moves the clock on there, so that the pass hands every listener the length of the frame that
/// it begins, and everything in the frame reads that frame's time.
class IFrameStartListener : public virtual Object {
public:
    virtual void onFrameStart() = 0;
};

}  // namespace tl
