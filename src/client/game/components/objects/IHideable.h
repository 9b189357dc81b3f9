#pragma once

#include "base/Object.h"

namespace tl {

/// A scene object that the far-to-near pass asks whether to draw it regardless of the view, and whether to skip it.
class IHideable : public virtual Object {
public:
    virtual bool forceInView() = 0;
    /// True when the object is not to be drawn now.
    virtual bool avoidRendering() = 0;
};

}  // namespace tl
