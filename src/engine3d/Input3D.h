#pragma once

#include "base/Ref.h"

namespace tl {

/// The 3D engine's own input state: held keys, hits, releases and mouse movement.
class Input3D final : public virtual Object {
public:
    static void Reset();
};

}  // namespace tl
