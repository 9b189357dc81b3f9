#pragma once

#include "base/Ref.h"

namespace tl {

/// The popup stack, its transitions and its dimming blocker.
class PopupManager final : public virtual Object {
public:
    static const Ref<PopupManager>& GetInstance();
    /// Disposes every open popup at once and drops the requested ones.
    void RemoveAll(bool pending = false);
    void Update(double time, double deltaTime);
};

}  // namespace tl
