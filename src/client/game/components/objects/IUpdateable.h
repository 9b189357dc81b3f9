#pragma once

#include "base/Object.h"

namespace tl {

/// Something that its owner advances once a frame, with the frame time and the elapsed time in milliseconds.
class IUpdateable : public virtual Object {
public:
    virtual void Update(double time, double deltaTime) = 0;
};

}  // namespace tl
