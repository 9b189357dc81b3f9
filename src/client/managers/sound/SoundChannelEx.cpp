/*
 * Runs one sound from start to end on top of playbacks that each play once. Init stores the
 * settings and starts a playback, directly or when the delay timer completes; each natural end
 * then leads to onPlaybackEnded, which starts the next repeat or calls Stop. Stop gives the
 * channel back to the pool, so a holder must drop its Ref then. mTransform holds the volume and
 * pan that the next playback starts with, also while none is running.
 */
#include "client/managers/sound/SoundChannelEx.h"

#include "client/managers/sound/Soma.h"
#include "client/managers/sound/SomaSound.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/SoundPlayback.h"
#include "platform/frame/CustomTimer.h"

namespace tl {

bool SoundChannelEx::Init(const Ref<SomaSound>& sound, double startTime, int32_t loops, double volume, double pan,
                          const EndCallback& playEndCallback, double delay) {
    mSound = sound;
    mStartTime = startTime;
    mPan = pan;
    mVolume = volume;
    mLoops = loops;
    mDelay = delay;
    mEndCallback = playEndCallback;
    mPlaysCompleted = 0;
    mPausePosition.reset();
    // Needs mSound and mVolume set above, since CalculateVolume reads both.
    mTransform = SoundTransform{CalculateVolume(), mPan};
    if (mDelay > 0) {
        if (!mDelayTimer) {
            mDelayTimer = New<CustomTimer>(static_cast<int32_t>(mDelay), 1, "sound channel delay");
        }
        // A pooled channel keeps its timer: each start waits for its own delay.
        mDelayTimer->delay = static_cast<int32_t>(mDelay);
        mDelayTimer->repeatCount = 1;
        mDelayTimer->timerCompleteCallbacks()->add(Bind(this, &SoundChannelEx::onDelayEnded));
        mDelayTimer->reset();
        mDelayTimer->start();
        // True here means only that the wait has begun; if the later start fails, onDelayEnded
        // calls Stop and the end callback tells the owner.
        return true;
    }
    return StartPlayback(mStartTime);
}

void SoundChannelEx::Stop(bool manual) {
    // The local Ref keeps the channel alive while the playing list drops it. The callback runs
    // before the pool takes the channel, so it can still read sound(), which release() clears.
    Ref<SoundChannelEx> self(this);
    CancelDelay();
    StopPlayback();
    Soma::GetInstance()->RemovePlayingChannel(self);
    EndCallback endCallback = mEndCallback;
    if (!manual && endCallback) {
        endCallback(self);
    }
    SomaSound::SOUND_CHANNEL_POOL().release(self);
}

void SoundChannelEx::Pause() {
    if (!mPlayback) {
        return;
    }
    mPausePosition = mPlayback->position();
    StopPlayback();
}

void SoundChannelEx::Resume() {
    if (!mPausePosition || !mSound || !mSound->sound()) {
        return;
    }
    double from = *mPausePosition;
    mPausePosition.reset();
    StartPlayback(from);
}

void SoundChannelEx::UpdateSound() {
    mPausePosition.reset();
    StartPlayback(mStartTime);
}

double SoundChannelEx::CalculateVolume() const {
    return mSound ? Soma::GetInstance()->HeardVolume(mSound->pGroup, mVolume) : 0;
}

void SoundChannelEx::setVolume(double value) {
    if (value == mVolume) {
        return;
    }
    mVolume = value;
    ApplyVolume();
}

void SoundChannelEx::ApplyVolume() {
    // Updated even without a playback, so that a delayed or paused channel starts with the new
    // volume.
    mTransform.volume = CalculateVolume();
    if (mPlayback) {
        mPlayback->setVolume(mTransform.volume);
    }
}

void SoundChannelEx::setPan(double value) {
    if (value == mPan) {
        return;
    }
    mPan = value;
    mTransform.pan = value;
    if (mPlayback) {
        mPlayback->setPan(value);
    }
}

double SoundChannelEx::position() const {
    return mPlayback ? mPlayback->position() : 0;
}

std::optional<SoundTransform> SoundChannelEx::transform() const {
    if (!mPlayback) {
        return std::nullopt;
    }
    return mTransform;
}

void SoundChannelEx::setTransform(const SoundTransform& transform) {
    if (!mPlayback) {
        return;
    }
    mTransform = transform;
    mPlayback->setVolume(transform.volume);
    mPlayback->setPan(transform.pan);
}

void SoundChannelEx::release() {
    CancelDelay();
    StopPlayback();
    mEndCallback = {};
    mSound = nullptr;
    mPausePosition.reset();
}

bool SoundChannelEx::StartPlayback(double fromMs) {
    StopPlayback();
    if (!mSound || !mSound->sound()) {
        return false;
    }
    mPlayback = AudioMixer::Play(mSound->sound(), fromMs, mTransform.volume, mTransform.pan);
    if (!mPlayback) {
        return false;
    }
    mPlayback->setOnEnded(Bind(this, &SoundChannelEx::onPlaybackEnded));
    return true;
}

void SoundChannelEx::StopPlayback() {
    // The field is emptied and the end callback removed before Stop, so that a stop on purpose is
    // not counted as a finished play.
    Ref<SoundPlayback> playback = std::move(mPlayback);
    mPlayback = nullptr;
    if (playback) {
        playback->setOnEnded({});
        playback->Stop();
    }
}

void SoundChannelEx::onPlaybackEnded() {
    Ref<SoundChannelEx> self(this);
    if (Ref<SoundPlayback> ended = std::move(mPlayback)) {
        mPlayback = nullptr;
        ended->setOnEnded({});
    }
    // mLoops counts plays in all, not extra repeats: with 3, the first and second end restart from
    // mStartTime and the third stops. 0 and 1 both play once.
    if (mLoops == 0) {
        Stop();
        return;
    }
    ++mPlaysCompleted;
    if (mPlaysCompleted >= mLoops || !StartPlayback(mStartTime)) {
        Stop();
    }
}

void SoundChannelEx::onDelayEnded() {
    CancelDelay();
    if (!StartPlayback(mStartTime)) {
        Stop();
    }
}

void SoundChannelEx::CancelDelay() {
    // The timer is kept for the next Init, which adds its callback again; without the clean, one
    // completion could call onDelayEnded more than once.
    if (Ref<CustomTimer> timer = mDelayTimer) {
        timer->stop();
        timer->timerCompleteCallbacks()->clean();
    }
}

}  // namespace tl
