#pragma once

#include "base/Object.h"

namespace tl {

/// A per-frame listener called through an interface method, so that a frame pass creates no closure.
class IEnterFrameListener : public virtual Object {
public:
    /// Called once per frame with the milliseconds elapsed since the dispatcher's previous frame.
    virtual void onEnterFrame(double elapsed) = 0;
};

}  // namespace tl
