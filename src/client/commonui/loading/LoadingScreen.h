#pragma once

#include "base/CustomSignal.h"
#include "client/commonui/loading/LoadingBarDisplayer.h"
#include <cstdint>

namespace tl {

/// The full loading screen shown over scene changes.
class LoadingScreen final : public virtual Object {
public:
    /// Dispatched inside the showing call, once the screen is visible.
    Ref<CustomSignal<>> pOnEnter = New<CustomSignal<>>();
    Ref<LoadingBarDisplayer> pBaseDisplayer = New<LoadingBarDisplayer>();
    bool showing() const;
    /// Shows the variant for a scene and switches 3D rendering off.
    void ShowForScene(int32_t sceneId);
    void Hide();
};

}  // namespace tl
