#pragma once

#include <cstdint>

#include "base/Callback.h"
#include "base/GenericPool.h"

namespace tl {

class SoundData;

/// One playback of a sound by the mixer: from a start position to the end of the sound, once, with a volume and
/// a pan that may change while it plays. The pan is a balance: at 0 both channels play at the full volume, and
/// towards one side the other side fades out. Repeats, pause and resume are the game's own channels' business: they
/// start new playbacks.
///
/// The end callback runs from `PollPlatformIo` when the sound has played to its end, never after `Stop`.
class SoundPlayback final : public virtual Object, public IDisposable {
public:
    SoundPlayback(Ref<SoundData> sound, double volume, double pan);

    /// Milliseconds into the sound: where it plays now, the sound's length once it has ended, 0 once stopped.
    double position() const;
    double volume() const { return mVolume; }
    /// 0 silent to 1 full; values outside are clamped.
    void setVolume(double volume);
    double pan() const { return mPan; }
    /// -1 full left to 1 full right; values outside are clamped.
    void setPan(double pan);
    bool isPlaying() const { return mState == State::Playing; }
    const Ref<SoundData>& sound() const { return mSound; }

    void setOnEnded(Callback<void()> onEnded) { mOnEnded = std::move(onEnded); }
    /// Ends the playback at once, without its end callback.
    void Stop();
    void Dispose() override;

private:
    friend class AudioMixer;
    enum class State { Playing, Ended, Stopped };

    Ref<SoundData> mSound;
    double mVolume;
    double mPan;
    State mState = State::Playing;
    bool mEndsAtOnce = false;  // asked to start at or beyond the end
    int32_t mVoice = -1;       // the mixer's voice that sounds it, none once it has ended or stopped
    Callback<void()> mOnEnded;
};

}  // namespace tl
