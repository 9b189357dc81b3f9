#include "client/app/MainLoop.h"

#include <chrono>
#include <exception>
#include <thread>

#include "base/Log.h"
#include "platform/PlatformIo.h"
#include "platform/TimingLog.h"
#include "platform/gpu/GpuContext.h"
#include "platform/overlay/OverlayCompositor.h"
#include "platform/stage/StageWindow.h"

namespace tl {

namespace {

double MainLoopNowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

MainLoop::MainLoop(const Ref<StageWindow>& window, const Ref<GpuContext>& context)
    : mWindow(window), mContext(context) {}

void MainLoop::setOverlay(const Ref<OverlayCompositor>& overlay) {
    mOverlay = overlay;
}

void MainLoop::run() {
    mNextFrameAt = MainLoopNowMs();
    while (!mWindow->quitRequested()) {
        runOnce();
        waitForNextFrame();
    }
}

void MainLoop::runOnce() {
    const bool timed = TimingLog::enabled();
    const double startMs = timed ? TimingLog::NowMs() : 0;
    const double startCpuMs = timed ? TimingLog::ThreadCpuMs() : 0;
    if (!takeInput()) {
        return;
    }
    if (mContext->isLost()) {
        mContext->restore();
    }
    deliverFrame();
    drawOverlay();
    // A software rasteriser shades the frame on threads of its own, and showing it waits for them: what arrived
    // meanwhile is taken in first, so that handling it overlaps their work instead of delaying the next frame's.
    // A frame during which the window was closed is still shown; the loop ends after it.
    takeInput();
    const double presentStartMs = timed ? TimingLog::NowMs() : 0;
    showFrame();
    ++mFramesDrawn;
    if (timed) {
        const GpuFrameCounts& gpu = mContext->presentedFrameCounts();
        TimingLog::Frame(startMs, TimingLog::ThreadCpuMs() - startCpuMs,
                         TimingLogGpuWork{gpu.draws, gpu.triangles, gpu.uploadedBytes},
                         TimingLogWaits{TimingLog::NowMs() - presentStartMs, mPacedMs});
    }
    mPacedMs = 0;
}

bool MainLoop::takeInput() {
    deliverEvents();
    if (mWindow->quitRequested()) {
        return false;
    }
    // Replies, socket data and ended sounds arrive between frames, like the window's events.
    try {
        PollPlatformIo();
    } catch (const std::exception& exception) {
        ++mExceptionsCaught;
        LogError("input and output failed: {}", exception.what());
    }
    return true;
}

void MainLoop::deliverEvents() {
    // Taking an event can run listeners too (game controllers announce themselves while being translated).
    bool more = true;
    while (more) {
        StageEvent event;
        try {
            more = mWindow->pollEvent(event);
            if (more) {
                mWindow->stage()->dispatchEvent(event);
                mWindow->applyDefaultAction(event);
            }
        } catch (const std::exception& exception) {
            ++mExceptionsCaught;
            LogError("{} event failed: {}", event.type.empty() ? "system" : event.type, exception.what());
        }
    }
}

void MainLoop::showFrame() {
    // While a software rasteriser shades the frame, the replies and socket data that come are delivered as they
    // come, so that the request that a reply's callback starts goes out then, and a chain of requests does not wait
    // for the shading of a frame at each of its links.
    mContext->beginShowing();
    while (!mContext->waitUntilShaded(SHADING_WAIT_STEP_MS)) {
        takeSocketData();
    }
    mContext->present();
}

void MainLoop::takeSocketData() {
    try {
        PollPlatformSockets();
    } catch (const std::exception& exception) {
        ++mExceptionsCaught;
        LogError("input and output failed: {}", exception.what());
    }
}

void MainLoop::deliverFrame() {
    try {
        mWindow->stage()->enterFrame();
    } catch (const std::exception& exception) {
        ++mExceptionsCaught;
        LogError("frame failed: {}", exception.what());
    }
}

void MainLoop::drawOverlay() {
    if (!mOverlay) {
        return;
    }
    try {
        mOverlay->composite();
    } catch (const std::exception& exception) {
        ++mExceptionsCaught;
        LogError("overlay failed: {}", exception.what());
    }
}

void MainLoop::waitForNextFrame() {
    const double period = 1000.0 / mWindow->stage()->frameRate();
    mNextFrameAt += period;
    const double now = MainLoopNowMs();
    // After a long frame the schedule starts again from now instead of racing to catch up.
    if (mNextFrameAt < now - period) {
        mNextFrameAt = now;
        return;
    }
    if (mNextFrameAt > now) {
        sleepUntil(mNextFrameAt);
    }
}

void MainLoop::sleepUntil(double atMs) {
    // While requests run or connections are open, the wait is spent on their sockets: a reply or a message is
    // delivered as it comes, and a chain of requests goes on without waiting a frame for each of its links. Only
    // the time asleep counts as paced.
    double before = MainLoopNowMs();
    for (double left = atMs - before; left > 0; left = atMs - before) {
        if (!WaitForPlatformSockets(left)) {
            std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(left));
            mPacedMs += MainLoopNowMs() - before;
            return;
        }
        const double woken = MainLoopNowMs();
        mPacedMs += woken - before;
        if (woken >= atMs) {
            return;
        }
        PollPlatformSockets();
        before = MainLoopNowMs();
    }
}

}  // namespace tl
