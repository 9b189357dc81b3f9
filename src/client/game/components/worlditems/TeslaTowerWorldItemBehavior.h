#pragma once

#include "base/Ref.h"

namespace tl {

/// A tower that strikes robots near it with lightning.
class TeslaTowerWorldItemBehavior final : public virtual Object {
public:
    /// Disposes the pool of lightning bolts.
    static void DisposePool();
};

}  // namespace tl
