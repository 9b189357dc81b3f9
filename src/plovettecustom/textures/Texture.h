#pragma once

#include "base/Ref.h"

namespace tl {

/// A texture of the 2D layer on the shared GPU context, restored after a context loss as its policy says.
class Texture : public virtual Object {
public:
    /// Releases the texture and its GPU resources; only while the GPU context is usable.
    virtual void dispose();
};

}  // namespace tl
