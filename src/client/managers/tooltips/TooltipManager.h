#pragma once

#include "base/Ref.h"

namespace tl {

/// The layouts that follow 3D objects on screen.
class TooltipManager final : public virtual Object {
public:
    static const Ref<TooltipManager>& GetInstance();
    /// Disposes every tooltip.
    void Clean();
    /// Puts the tooltip layer on the 2D root.
    void Init(const Ref<Object>& root);
    void Update(double time, double deltaTime);
};

}  // namespace tl
