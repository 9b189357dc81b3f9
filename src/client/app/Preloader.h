#pragma once

#include <cstdint>

#include "base/Ref.h"
#include "platform/frame/IEnterFrameListener.h"

namespace tl {

class Bitmap;
class OverlayGroup;
class OverlayPicture;
class OverlayText;
class Stage;
class Tessaloom;

/// The first thing the player sees: a full-screen background, a progress bar and the version, drawn on the overlay
/// because nothing is loaded yet (one group holds all three; the bar's fill is an animation of 101 frames). It creates
/// the main class, moves the bar as start-up reports its steps and resources, and finally fades out over the first
/// scene.
class Preloader final : public IEnterFrameListener {
public:
    static constexpr int32_t FIRST_FRAME_PERCENT = 25;
    static constexpr int32_t BASE_INITIALIZATION_PERCENT = 50;
    static constexpr int32_t BASE_RESOURCES_PERCENT = 25;
    static constexpr double REFERENCE_WIDTH = 1024;
    static constexpr double REFERENCE_HEIGHT = 768;
    static constexpr double BACKGROUND_WIDTH = 2732;
    static constexpr double BACKGROUND_HEIGHT = 2048;
    static constexpr double BAR_BOTTOM_DISTANCE = 179;
    static constexpr double FADE_DURATION_MS = 2000;
    static constexpr const char* CHILDREN_NAME_BAR_ANIMATION = "bar_animation";

    /// Starts on the stage: waits for a size, then sets itself up and creates the main class. `background` is its
    /// picture when it was drawn before (`DrawBackground`); a null one is drawn as the preloader sets itself up.
    explicit Preloader(const Ref<Stage>& stage, Ref<Bitmap> background = nullptr);
    void OnConstructed() override;

    /// One node of the start-up queue has finished: `current` of `total`.
    void BaseInitializationNodeFinished(int32_t current, int32_t total);
    /// One always-loaded resource has loaded.
    void BaseResourceNodeFinished(int32_t current, int32_t total);
    /// Draws itself into a snapshot, drops the live elements and fades the snapshot out over 2000 ms of frame time.
    void FinishPreloading();
    /// Stops the fade and releases every picture; harmless when repeated.
    void Dispose();

    void onEnterFrame(double elapsed) override;

    const Ref<Stage>& stage() const { return mStage; }
    bool fading() const { return mSnapshot != nullptr; }
    bool disposed() const { return mDisposed; }
    const Ref<Tessaloom>& mainClass() const { return mMainClass; }

    /// The bar's frame for `current` of `total` in the span from `base`: truncated and capped at 100.
    static int32_t BarPercent(double current, double total, int32_t base, int32_t span);
    /// The background's picture, a bright sky over voxel hills at its reference size; it needs no GPU.
    static Ref<Bitmap> DrawBackground();

private:
    enum class Phase { WaitingForStage, Downloading, Started, Fading, Disposed };

    void onStageReady();
    void layout();
    void createVersionLabel();
    void onDownloadFrame();
    void createMainClass();
    void UpdateBar(double current, double total, int32_t base, int32_t span);
    void showBarFrame(int32_t frame);
    void releaseLiveElements();
    void onFadeFrame();

    Ref<Stage> mStage;
    Ref<Bitmap> mBackgroundPicture;  // drawn before the preloader, until it sets itself up
    Phase mPhase = Phase::WaitingForStage;
    Ref<OverlayGroup> mContainer;
    Ref<OverlayPicture> mBackground;
    Ref<OverlayGroup> mBar;
    Ref<OverlayText> mVersionLabel;
    Ref<OverlayPicture> mSnapshot;
    Ref<Tessaloom> mMainClass;
    double mWidth = 0;
    double mHeight = 0;
    double mScale = 1;
    double mLastWidth = -1;
    double mLastHeight = -1;
    bool mToldPageLoaded = false;
    double mFadeStart = -1;
    bool mDisposed = false;
};

}  // namespace tl
