#pragma once

#include "base/Ref.h"

namespace tl {

/// The layouts that follow 3D objects on screen.
class TooltipManager final : public virtual Object {
public:
    static const Ref<TooltipManager>& GetInstance();
    /// Disposes every tooltip.
    void Clean();
};

}  // namespace tl
