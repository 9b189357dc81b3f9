#pragma once

#include "base/Ref.h"

namespace tl {

/// The positional sounds heard from the main camera.
class Sound3DHandler final : public virtual Object {
public:
    static const Ref<Sound3DHandler>& GetInstance();
    /// Disposes every positional sound and clears the mute state.
    void Clean();
};

}  // namespace tl
