#pragma once

#include "base/Ref.h"
#include "client/app/INextFrameListener.h"

namespace tl {

class SoundConfig;
class SoundChannelEx;

/// Plays one track at a time, looping or not; asking for another track stops the previous one.
class SoundPlayer final : public INextFrameListener {
public:
    explicit SoundPlayer(bool loop = true) : mLoop(loop) {}

    /// Starts the config's track on the next frame; the same config object again does nothing.
    void Play(const Ref<SoundConfig>& config);
    void Stop();
    /// The owner's volume, or -1 while none is set since the track last changed or stopped.
    double volume() const { return mVolume; }
    void setVolume(double value);
    void onNextFrame() override;

    const Ref<SoundChannelEx>& channel() const { return mChannel; }
    const Ref<SoundConfig>& config() const { return mConfig; }

private:
    void OnChannelStarted(Ref<SoundChannelEx> channel);
    void OnChannelEnded(Ref<SoundChannelEx> channel);

    Ref<SoundChannelEx> mChannel;
    Ref<SoundConfig> mConfig;
    double mVolume = -1;
    bool mLoop;
};

}  // namespace tl
