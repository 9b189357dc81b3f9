#pragma once

#include <cstdint>
#include <string_view>

#include "client/game/components/objects/IHideable.h"
#include "engine3d/Pivot3D.h"

namespace tl {

/// The base scene node of every game object and loaded model: it can be kept visible whatever hides its parents,
/// and it is disposed once.
class CustomPivot3D : public Pivot3D, public IHideable {
public:
    static constexpr int32_t NO_CUSTOM_BOUNDS = -1;

    explicit CustomPivot3D(bool alwaysVisible = false, std::string_view name = {});

    /// Kept visible and in view whatever happens above it; may change at any time.
    bool pAlwaysVisible;
    /// The radius by which the far-to-near pass sorts the node and tests it in view; -1 when it measures the node
    /// by its meshes.
    int32_t customBounds = NO_CUSTOM_BOUNDS;

    bool inView() override;
    bool forceInView() override { return pAlwaysVisible; }
    bool avoidRendering() override { return false; }
    /// Does nothing at all while the node is always visible.
    void hide(bool lockVisibility = false) override;
    void dispose() final;

private:
    bool mBaseDisposed = false;
};

}  // namespace tl
