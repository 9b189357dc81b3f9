#pragma once

#include "base/Ref.h"

namespace tl {

/// A comic effect mesh (a burst, a star) shown over the world.
class CustomComicMesh final : public virtual Object {
public:
    /// Disposes the pool; it is made again on next use.
    static void DisposePool();
};

}  // namespace tl
