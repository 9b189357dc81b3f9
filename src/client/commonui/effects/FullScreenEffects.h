#pragma once

#include "plovettecustom/display/DisplayObjectContainer.h"

namespace tl {

/// The full-screen effects, such as the camera flash, drawn over their layer.
class FullScreenEffects final : public virtual Object {
public:
    explicit FullScreenEffects(const Ref<DisplayObjectContainer>& layer);

    void HideCameraSnapshotEffect();
    void Update(double time, double deltaTime);

private:
    Weak<DisplayObjectContainer> mLayer;
};

/// A full-stage tint over the 3D scene, such as the water's colour while the camera is under water.
class ColorOverlayEffect final : public virtual Object {
public:
    explicit ColorOverlayEffect(const Ref<DisplayObjectContainer>& root);

    void Show(uint32_t color);
    void Hide();
    bool IsVisible() const;
    /// The quad that tints, the root's lowest child.
    const Ref<DisplayObject>& quad() const { return mQuad; }

private:
    Ref<DisplayObject> mQuad;
};

}  // namespace tl
