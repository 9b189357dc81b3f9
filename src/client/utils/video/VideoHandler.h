#pragma once

#include <cstdint>
#include <string>

#include "base/Bytes.h"
#include "base/Callback.h"
#include "base/CustomSignal.h"
#include "base/GenericPool.h"
#include "base/Value.h"

namespace tl {

class CustomURLLoader;
class VideoStream;

/// Plays one video of the game's own format (docs/formats.md), from an address or from bytes in hand: it opens the
/// video, tells its size, and on every `Update` decodes forward to the frame that the time played has reached. It
/// plays once and stops on its last frame. Times are in seconds and the share played in percent.
class VideoHandler final : public IDisposable {
public:
    using PreprocessedSignal = CustomSignal<int32_t, int32_t>;

    /// `onEnd` runs after `pFinishedSignal` when a video has played to its end.
    explicit VideoHandler(const Callback<void()>& onEnd = nullptr);
    ~VideoHandler() override;

    /// Dispatched when a video has played to its end.
    const Ref<CustomSignal<>> pFinishedSignal = CustomSignal<>::getSignal();
    /// Dispatched with the video's width and height once it is open, before it plays.
    const Ref<PreprocessedSignal> pPreprocessed = PreprocessedSignal::getSignal();
    /// Dispatched when a video from an address did not download or is no video that plays.
    const Ref<CustomSignal<>> pFailed = CustomSignal<>::getSignal();

    /// Downloads the video at the address and plays it; a download or a file that fails is logged and plays nothing.
    void PlayByURL(const std::string& url);
    /// Plays the video of these bytes, in place of any before; false, with nothing played, when they are no video.
    bool AppendBytes(const Bytes& bytes);
    void Pause();
    void Resume();
    bool paused() const { return mPaused; }

    /// What the video shows; null before a video is open.
    const Ref<VideoStream>& netStream() const { return mStream; }
    /// The share played, 0 to 100.
    double percentage() const;
    /// The seconds left to play.
    double remaining() const;
    /// The video's length in seconds; 0 without a video.
    double duration() const;

    /// Advances the time played by the frame's milliseconds while playing, and decodes up to its frame.
    void Update(double time, double deltaTime);
    void Dispose() override;

private:
    void OnDownloaded(const std::string& fileName, const Value& content);
    void OnDownloadFailed();
    void reportFailure();
    void StopDownload();
    void Finish();

    Callback<void()> mOnEnd;
    Ref<CustomURLLoader> mDownload;
    Ref<VideoStream> mStream;
    double mPlayedMs = 0;
    bool mPlaying = false;
    bool mPaused = false;
    bool mDisposed = false;
};

}  // namespace tl
