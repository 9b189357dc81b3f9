#pragma once

#include <cstdint>

#include "base/Ref.h"

namespace tl {

class GpuContext;
class OverlayCompositor;
class StageWindow;

/// The client's one thread: each turn delivers the waiting runtime events and the platform's input and output
/// (`PollPlatformIo`), then the frame event, then lays the overlay over the frame, takes in what arrived meanwhile,
/// shows the frame, and waits so that frames come at most at the stage's frame rate; HTTP replies and TCP data that
/// come while it waits, or while a software rasteriser shades the frame, are delivered as they come.
///
/// An exception thrown while an event is delivered is logged and the loop goes on with the next event. A lost GPU
/// context is made again before the next frame, whose owners then restore their objects.
class MainLoop final {
public:
    /// How long the wait for a frame's shading lasts between two looks at the sockets: a reply that comes while the
    /// frame is shaded is taken within it.
    static constexpr double SHADING_WAIT_STEP_MS = 2.0;

    MainLoop(const Ref<StageWindow>& window, const Ref<GpuContext>& context);

    /// The layer drawn last in every frame, above everything else.
    void setOverlay(const Ref<OverlayCompositor>& overlay);

    /// Runs until the window is closed.
    void run();
    /// One turn without waiting: events, frame, the events that came meanwhile, present.
    void runOnce();
    int64_t framesDrawn() const { return mFramesDrawn; }
    int64_t exceptionsCaught() const { return mExceptionsCaught; }

private:
    /// Delivers the waiting events and the platform's input and output; false once the window is to close.
    bool takeInput();
    void deliverEvents();
    void deliverFrame();
    void drawOverlay();
    /// Shows the frame, taking in the sockets' data while a software rasteriser shades it.
    void showFrame();
    /// Delivers the HTTP replies and TCP data that have come.
    void takeSocketData();
    void waitForNextFrame();
    /// Waits until then, delivering the HTTP replies and TCP data that come meanwhile.
    void sleepUntil(double atMs);

    Ref<StageWindow> mWindow;
    Ref<GpuContext> mContext;
    Ref<OverlayCompositor> mOverlay;
    int64_t mFramesDrawn = 0;
    int64_t mExceptionsCaught = 0;
    double mNextFrameAt = 0;
    /// How long the loop slept before the coming frame, for the timing log.
    double mPacedMs = 0;
};

}  // namespace tl
