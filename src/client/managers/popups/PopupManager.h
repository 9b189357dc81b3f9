#pragma once

#include "base/CustomSignal.h"
#include "base/Ref.h"

namespace tl {

/// The popup stack, its transitions and its dimming blocker.
class PopupManager final : public virtual Object {
public:
    static const Ref<PopupManager>& GetInstance();
    /// Disposes every open popup at once and drops the requested ones.
    void RemoveAll(bool pending = false);
    void Update(double time, double deltaTime);
    /// The popup on top of the stack, or null.
    Ref<Object> GetCurrent() const;

    /// Dispatched when a popup has been shown and when one has been removed.
    const Ref<CustomSignal<>> pPopupEnter = New<CustomSignal<>>();
    const Ref<CustomSignal<>> pPopupExited = New<CustomSignal<>>();
};

}  // namespace tl
