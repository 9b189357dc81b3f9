#include "platform/audio/SoundPlayback.h"

#include <algorithm>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/SoundData.h"

namespace tl {

SoundPlayback::SoundPlayback(Ref<SoundData> sound, double volume, double pan)
    : mSound(std::move(sound)), mVolume(std::clamp(volume, 0.0, 1.0)), mPan(std::clamp(pan, -1.0, 1.0)) {}

double SoundPlayback::position() const {
    switch (mState) {
    case State::Playing:
        return mEndsAtOnce ? mSound->durationMs() : AudioMixer::SourcePositionMs(*this);
    case State::Ended:
        return mSound->durationMs();
    case State::Stopped:
        return 0;
    }
    return 0;
}

void SoundPlayback::setVolume(double volume) {
    mVolume = std::clamp(volume, 0.0, 1.0);
    AudioMixer::Apply(*this);
}

void SoundPlayback::setPan(double pan) {
    mPan = std::clamp(pan, -1.0, 1.0);
    AudioMixer::Apply(*this);
}

void SoundPlayback::Stop() {
    if (mState == State::Playing) {
        AudioMixer::Stop(*this);
    }
}

void SoundPlayback::Dispose() {
    Stop();
    mOnEnded = nullptr;
}

}  // namespace tl
