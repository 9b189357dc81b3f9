#include "platform/audio/SoundPlayback.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/SoundData.h"

namespace tl {
namespace {

// A volume that is no number (from an unset place, or a sound's range of 0) is silence: the mixer sums every
// playback, and one gain that is no number would make the whole mix none.
double HeardVolume(double volume) {
    return std::isnan(volume) ? 0.0 : std::clamp(volume, 0.0, 1.0);
}

// A pan that is no number is the centre.
double HeardPan(double pan) {
    return std::isnan(pan) ? 0.0 : std::clamp(pan, -1.0, 1.0);
}

}  // namespace

SoundPlayback::SoundPlayback(Ref<SoundData> sound, double volume, double pan)
    : mSound(std::move(sound)), mVolume(HeardVolume(volume)), mPan(HeardPan(pan)) {}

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
    mVolume = HeardVolume(volume);
    AudioMixer::Apply(*this);
}

void SoundPlayback::setPan(double pan) {
    mPan = HeardPan(pan);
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
