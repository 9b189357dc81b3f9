#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/Callback.h"
#include "base/GenericPool.h"

namespace tl {

class SomaSound;
class SoundPlayback;
class CustomTimer;

/// The volume and pan last sent to the mixer by a channel.
struct SoundTransform {
    double volume = 1;
    double pan = 0;
};

/// One playing instance of a sound: repeats, pause and resume over the mixer's one-shot playbacks. Pooled.
class SoundChannelEx final : public IPoolable {
public:
    using EndCallback = Callback<void(Ref<SoundChannelEx>)>;

    /// Starts the channel (at once, or after `delay` ms); false when the playback could not start.
    bool Init(const Ref<SomaSound>& sound, double startTime, int32_t loops, double volume, double pan,
              const EndCallback& playEndCallback, double delay);
    /// Stops the playback, leaves the playing lists, calls the end callback unless manual, and goes back to the pool.
    void Stop(bool manual = false);
    void Pause();
    void Resume();
    /// Restarts the playback from the start position with the current volume and pan.
    void UpdateSound();
    double CalculateVolume() const;

    double volume() const { return mVolume; }
    void setVolume(double value);
    double pan() const { return mPan; }
    void setPan(double value);
    /// Milliseconds of the current playback into the sound; 0 without a playback.
    double position() const;
    /// The volume and pan last sent; none without a playback.
    std::optional<SoundTransform> transform() const;
    void setTransform(const SoundTransform& transform);
    const Ref<SomaSound>& sound() const { return mSound; }
    bool paused() const { return mPausePosition.has_value(); }
    /// Resends the volume after a group volume or mute changed.
    void ApplyVolume();

    void initialize() override {}
    void release() override;
    std::string_view getClass() const override { return "SoundChannelEx"; }

private:
    bool StartPlayback(double fromMs);
    void StopPlayback();
    void onPlaybackEnded();
    void onDelayEnded();
    void CancelDelay();

    Ref<SomaSound> mSound;
    Ref<SoundPlayback> mPlayback;
    int32_t mLoops = 0;
    int32_t mPlaysCompleted = 0;
    double mVolume = 1;
    double mPan = 0;
    double mStartTime = 0;
    double mDelay = 0;
    Ref<CustomTimer> mDelayTimer;
    std::optional<double> mPausePosition;
    SoundTransform mTransform;
    EndCallback mEndCallback;
};

}  // namespace tl
