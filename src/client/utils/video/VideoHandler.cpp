/*
 * Opens a VideoStream from downloaded or supplied bytes and moves a millisecond clock over it.
 * Both sources meet in AppendBytes, which resets the clock and dispatches the size; Update then
 * adds each frame's time and decodes until Finish stops the clock. Signals may run listeners that
 * drop or dispose the handler, so a reference to it is held around the dispatches and state is
 * settled before them.
 */
#include "client/utils/video/VideoHandler.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "base/Numbers.h"
#include "client/managers/resources/loader/plexo/CustomURLLoader.h"
#include "client/utils/video/VideoStream.h"

namespace tl {

namespace {

constexpr const char* VIDEO_LOADER_NAME = "video";
constexpr double MS_PER_SECOND = 1000;
constexpr double PERCENT = 100;

}  // namespace

VideoHandler::VideoHandler(const Callback<void()>& onEnd) : mOnEnd(onEnd) {}

VideoHandler::~VideoHandler() = default;

void VideoHandler::PlayByURL(const std::string& url) {
    if (mDisposed) {
        return;
    }
    // Only one download is held at a time, so the earlier one is stopped before its member is
    // overwritten.
    StopDownload();
    // A video is no content file of the versioning data, so its size is not compared with a listed one.
    mDownload = New<CustomURLLoader>(VIDEO_LOADER_NAME, url, Bind(this, &VideoHandler::OnDownloaded),
                                     Bind(this, &VideoHandler::OnDownloadFailed), true, false);
    // Both callbacks clear mDownload, so this reference keeps the loader alive if one of them runs
    // before Start returns.
    Ref<CustomURLLoader> download = mDownload;
    download->Start();
}

void VideoHandler::OnDownloaded(const std::string& /*fileName*/, const Value& content) {
    // Cleared before anything is dispatched: a listener may call PlayByURL again, and clearing
    // afterwards would drop the new download.
    mDownload = nullptr;
    if (!AppendBytes(content.asBytes())) {
        LogWarn("video: the download is no video that plays");
        reportFailure();
    }
}

void VideoHandler::OnDownloadFailed() {
    mDownload = nullptr;
    LogWarn("video: the download failed");
    reportFailure();
}

void VideoHandler::reportFailure() {
    if (!mDisposed && pFailed->count() > 0) {
        Ref<VideoHandler> self(this);
        pFailed->dispatch();
    }
}

void VideoHandler::StopDownload() {
    if (mDownload) {
        // The member is emptied first, so whatever Stop sets off finds no download in progress.
        Ref<CustomURLLoader> download = std::move(mDownload);
        download->Stop();
    }
}

bool VideoHandler::AppendBytes(const Bytes& bytes) {
    if (mDisposed) {
        return false;
    }
    // A failed open returns before a member changes, so a video already playing goes on.
    Result<Ref<VideoStream>> opened = VideoStream::Open(bytes);
    if (!opened) {
        LogWarn("video: {}", opened.error());
        return false;
    }
    Ref<VideoHandler> self(this);
    mStream = opened.value();
    // mPaused is left alone: a video opened while paused waits for Resume.
    mPlayedMs = 0;
    mPlaying = true;
    if (pPreprocessed->count() > 0) {
        pPreprocessed->dispatch(mStream->width(), mStream->height());
    }
    return true;
}

void VideoHandler::Pause() {
    mPaused = true;
}

void VideoHandler::Resume() {
    mPaused = false;
}

double VideoHandler::duration() const {
    return mStream ? mStream->durationMs() / MS_PER_SECOND : 0;
}

double VideoHandler::remaining() const {
    return mStream ? std::max(0.0, mStream->durationMs() - mPlayedMs) / MS_PER_SECOND : 0;
}

double VideoHandler::percentage() const {
    // The division is by more than zero, since an opened stream has at least one frame and a rate
    // of 1 to 60.
    return mStream ? std::min(PERCENT, mPlayedMs / mStream->durationMs() * PERCENT) : 0;
}

void VideoHandler::Update(double /*time*/, double deltaTime) {
    // Written as a negated comparison so that a NaN step is refused along with zero and negative
    // ones.
    if (!mPlaying || mPaused || !mStream || !(deltaTime > 0)) {
        return;
    }
    Ref<VideoHandler> self(this);
    mPlayedMs = std::min(mPlayedMs + deltaTime, mStream->durationMs());
    // At 30 frames a second, 1050 ms gives 31.5 and so frame 31. At the very end of 90 frames this
    // gives 90, which DecodeUpTo caps at 89.
    const int32_t frame = ToInt32(std::floor(mPlayedMs * mStream->framesPerSecond() / MS_PER_SECOND));
    if (Result<int32_t> decoded = mStream->DecodeUpTo(frame); !decoded) {
        // A broken frame ends the video there, on the last frame that decoded.
        LogWarn("video: {}", decoded.error());
        Finish();
        return;
    }
    if (mPlayedMs >= mStream->durationMs()) {
        Finish();
    }
}

// Needs an open stream, which Update has checked. mPlaying is cleared before the dispatch, so a
// listener that starts another video leaves it playing.
void VideoHandler::Finish() {
    mPlaying = false;
    mPlayedMs = mStream->durationMs();
    if (pFinishedSignal->count() > 0) {
        pFinishedSignal->dispatch();
    }
    if (mOnEnd && !mDisposed) {
        // Called through a copy, because the callback may dispose the handler, which empties
        // mOnEnd while it runs.
        Callback<void()> onEnd = mOnEnd;
        onEnd();
    }
}

void VideoHandler::Dispose() {
    if (mDisposed) {
        return;
    }
    mDisposed = true;
    StopDownload();
    mPlaying = false;
    mStream = nullptr;
    mOnEnd = nullptr;
    CustomSignal<>::releaseSignal(pFinishedSignal);
    PreprocessedSignal::releaseSignal(pPreprocessed);
    CustomSignal<>::releaseSignal(pFailed);
}

}  // namespace tl
