#pragma once

#include "base/Object.h"

namespace tl {

/// Asks `NextFrameNoClosure` for one call on the next frame; the request is the listener itself.
class INextFrameListener : public virtual Object {
public:
    virtual void onNextFrame() = 0;
};

}  // namespace tl
