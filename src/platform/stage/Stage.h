#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/Ref.h"
#include "platform/stage/StageEvent.h"

namespace tl {

class GpuContext;

/// Receives the stage's events. The stage calls it through an interface, so a delivery creates no closure.
class IStageEventListener : public virtual Object {
public:
    virtual void onStageEvent(const StageEvent& event) = 0;
};

/// The stage's display states.
enum class StageDisplayState { Normal, FullScreen, FullScreenInteractive };

/// What the stage asks of the window that shows it. A stage without a host (in tests) keeps the state itself.
class IStageHost : public virtual Object {
public:
    /// Asks for a display state; false when the system refused it.
    virtual bool requestDisplayState(StageDisplayState state) = 0;
};

/// The display stage: a fixed-size drawing area with its events, its pointer position and its display state.
///
/// Listeners of an event are called in the order in which they subscribed, over a snapshot taken when the
/// delivery starts: a subscription made during a delivery takes effect from the next event, and a listener
/// removed during a delivery still receives the event in progress. One subscription per listener and type.
class Stage final : public virtual Object {
public:
    static constexpr double MAX_FRAME_RATE = 60;

    Stage(int32_t width, int32_t height);

    /// Subscribes a listener to one event type; a second subscription of the same pair is ignored.
    void addEventListener(std::string_view type, const Ref<IStageEventListener>& listener);
    void removeEventListener(std::string_view type, const Ref<IStageEventListener>& listener);
    bool hasEventListener(std::string_view type) const;
    int32_t listenerCount(std::string_view type) const;

    /// Delivers an event to the listeners of its type.
    void dispatchEvent(const StageEvent& event);
    /// Delivers one frame event.
    void enterFrame();

    /// The stage's size in stage pixels: the size it started with.
    int32_t stageWidth() const { return mWidth; }
    int32_t stageHeight() const { return mHeight; }
    /// Changes the stage's size; the window keeps its start-up size and letterboxes instead, so only tests call it.
    void setStageSize(int32_t width, int32_t height);

    /// The screen's size as full screen would have it.
    int32_t fullScreenWidth() const;
    int32_t fullScreenHeight() const;

    /// The pointer's last position in stage pixels.
    double mouseX() const { return mMouseX; }
    double mouseY() const { return mMouseY; }
    void setMousePosition(double x, double y);

    /// Frames a second that the main loop aims at, at most 60.
    double frameRate() const { return mFrameRate; }
    void setFrameRate(double frameRate);

    StageDisplayState displayState() const { return mDisplayState; }
    /// Asks the host for the state; on success the stage takes it and dispatches `fullScreen` when full screen
    /// starts or ends. Returns false when it was refused.
    bool setDisplayState(StageDisplayState state);
    /// The host reports a change that it made on its own (the user left full screen with a key).
    void displayStateChanged(StageDisplayState state);

    void setHost(const Ref<IStageHost>& host) { mHost = Weak<IStageHost>(host); }

    /// The GPU context that draws the stage (its first drawing slot), shared by the 3D scene and the 2D layer;
    /// null until one is made for it.
    const Ref<GpuContext>& gpuContext() const { return mGpuContext; }
    void setGpuContext(const Ref<GpuContext>& context) { mGpuContext = context; }

    /// Drops every listener.
    void removeAllListeners();

private:
    struct Subscription {
        std::string type;
        std::vector<Ref<IStageEventListener>> listeners;
    };

    Subscription* find(std::string_view type);
    const Subscription* find(std::string_view type) const;
    std::vector<Ref<IStageEventListener>>& snapshotBuffer(size_t depth);

    int32_t mWidth;
    int32_t mHeight;
    double mMouseX = 0;
    double mMouseY = 0;
    double mFrameRate = MAX_FRAME_RATE;
    StageDisplayState mDisplayState = StageDisplayState::Normal;
    Weak<IStageHost> mHost;
    Ref<GpuContext> mGpuContext;
    std::vector<Subscription> mSubscriptions;
    // One snapshot buffer per delivery depth, kept so that a steady frame allocates nothing.
    std::vector<std::vector<Ref<IStageEventListener>>> mSnapshots;
    size_t mDeliveryDepth = 0;
    StageEvent mFrameEvent;
};

}  // namespace tl
