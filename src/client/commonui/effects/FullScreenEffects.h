#pragma once

#include <cstdint>
#include <optional>

#include "base/Callback.h"

#include "plovettecustom/display/DisplayObjectContainer.h"

namespace tl {

class Bitmap;
class ITweenable;

/// The camera flash: the whole screen whitens with the shutter sound, as a short flash or as a white block that
/// hides the screen while a picture is rendered behind it and fades away afterwards. The latest call wins.
class CameraSnapshotEffect final : public virtual Object {
public:
    static constexpr double FADE_IN_MS = 250;
    static constexpr double FADE_OUT_MS = 400;
    static constexpr double FLASH_PAUSE_MS = 100;
    static constexpr uint32_t FLASH_COLOR = 0xFFFFFF;

    explicit CameraSnapshotEffect(const Ref<DisplayObjectContainer>& container);

    /// The running game's flash, over its full-screen effects' layer; null before the 2D root exists.
    static Ref<CameraSnapshotEffect> Current();

    /// Fade in, pause, fade out, then the callback.
    void Play(const Callback<void()>& callback = nullptr);
    /// Fade to full white and stay white, then the callback.
    void ShowUntilBlock(const Callback<void()>& callback = nullptr);
    /// From full white, fade out, then the callback.
    void HideFromBlock(const Callback<void()>& callback = nullptr);
    /// Gone at once; a pending callback is dropped.
    void Hide();
    bool IsVisible() const;
    void Update(double time, double deltaTime);
    const Ref<DisplayObject>& quad() const { return mQuad; }

private:
    void begin(const Callback<void()>& callback, double alpha, bool showing);
    void run(const Ref<ITweenable>& tween, bool removeAtEnd);
    void finish(bool removeAtEnd);
    void stopTween();

    Weak<DisplayObjectContainer> mContainer;
    Ref<DisplayObject> mQuad;
    Ref<ITweenable> mTween;
    Callback<void()> mCallback;
    bool mShowing = false;
};

/// The full-screen effects, such as the camera flash, drawn over their layer.
class FullScreenEffects final : public virtual Object {
public:
    explicit FullScreenEffects(const Ref<DisplayObjectContainer>& layer);

    void HideCameraSnapshotEffect();
    void Update(double time, double deltaTime);

    Ref<CameraSnapshotEffect> pCameraSnapshotEffect;
};

/// A full-stage tint over the 3D scene and under every 2D layer, such as the water's colour while the camera is under
/// water; pictures taken while it shows get the same tint burnt in.
class ColorOverlayEffect final : public virtual Object {
public:
    static constexpr double OVERLAY_ALPHA = 0.5;
    static constexpr uint32_t NEUTRAL_COLOR = 0xFFFFFF;
    static constexpr int64_t KEEP_COLOR = -1;

    explicit ColorOverlayEffect(const Ref<DisplayObjectContainer>& root);

    /// Shows the tint, in a new colour (0xRRGGBB) or, with `KEEP_COLOR`, in the last one.
    void Show(int64_t color = KEEP_COLOR);
    void Hide();
    bool IsVisible() const;
    /// Washes the picture with the tint at half opacity while it shows in a colour other than white.
    void ApplyColorsToBitmapdata(Bitmap& bitmap) const;
    void Update(double time, double deltaTime);
    /// The quad that tints, the root's lowest child.
    const Ref<DisplayObject>& quad() const { return mQuad; }
    std::optional<uint32_t> color() const { return mColor; }

private:
    Ref<DisplayObject> mQuad;
    std::optional<uint32_t> mColor;
};

}  // namespace tl
