/*
 * Keeps a single track playing and swaps it when another is asked for. Play records the config and
 * queues onNextFrame, which asks Soma for a channel; OnChannelStarted takes the channel over if it
 * still fits the current config, and OnChannelEnded lets it go. mConfig is thus what is wanted and
 * mChannel what is playing, and the two may differ while a track loads.
 */
#include "client/managers/sound/SoundPlayer.h"

#include "client/app/NextFrameNoClosure.h"
#include "client/managers/sound/Soma.h"
#include "client/managers/sound/SomaSound.h"
#include "client/managers/sound/SoundChannelEx.h"
#include "client/managers/sound/SoundConfig.h"

namespace tl {
namespace {

const std::string* ResourceIdOfTrack(const Ref<SoundConfig>& config) {
    Ref<SomaSound> sound = Soma::GetInstance()->GetSound(config);
    return sound ? &sound->pResourceId : nullptr;
}

}  // namespace

void SoundPlayer::Play(const Ref<SoundConfig>& config) {
    if (config.get() == mConfig.get()) {
        return;
    }
    const std::string* previous = ResourceIdOfTrack(mConfig);
    const std::string* next = ResourceIdOfTrack(config);
    mVolume = -1;
    mConfig = config;
    // Tracks are compared by resource id: a config that leads to the same resource lets the
    // running channel play on, with only mConfig and mVolume changed.
    const bool sameTrack = previous == next || (previous && next && *previous == *next);
    if (sameTrack) {
        return;
    }
    // Emptied before Stop, whose end callback reaches OnChannelEnded and then finds no match.
    if (Ref<SoundChannelEx> channel = std::move(mChannel)) {
        mChannel = nullptr;
        channel->Stop();
    }
    NextFrameNoClosure::Execute(Ref<INextFrameListener>(this));
}

void SoundPlayer::Stop() {
    if (Ref<SoundChannelEx> channel = std::move(mChannel)) {
        mChannel = nullptr;
        channel->Stop();
    }
    mConfig = nullptr;
    mVolume = -1;
    NextFrameNoClosure::Unregister(Ref<INextFrameListener>(this));
}

void SoundPlayer::setVolume(double value) {
    mVolume = value;
    if (Ref<SoundChannelEx> channel = mChannel; channel && channel->sound()) {
        channel->setVolume(value * channel->sound()->pVolume);
    }
}

void SoundPlayer::onNextFrame() {
    Ref<SoundConfig> config = mConfig;
    if (!config) {
        return;
    }
    // A channel ready at once is returned and taken over below; a sound that has to load delivers
    // it through OnChannelStarted later.
    Ref<SoundChannelEx> channel = Soma::GetInstance()->PlaySound(config, 0, mVolume, 0, mLoop ? Soma::LOOP_FOREVER : 0,
                                                                 Bind(this, &SoundPlayer::OnChannelStarted),
                                                                 Bind(this, &SoundPlayer::OnChannelEnded), true);
    if (channel) {
        OnChannelStarted(channel);
    }
}

void SoundPlayer::OnChannelStarted(Ref<SoundChannelEx> channel) {
    const Ref<SomaSound>& sound = channel->sound();
    if (!mConfig || !sound || sound->pId != mConfig->pPath) {
        channel->Stop(true);  // a track that was replaced while it loaded
        return;
    }
    mChannel = channel;
    if (mVolume != -1) {
        channel->setVolume(mVolume);
    }
}

void SoundPlayer::OnChannelEnded(Ref<SoundChannelEx> channel) {
    // An old channel that ends late must not clear the new one.
    if (channel.get() == mChannel.get()) {
        mChannel = nullptr;
    }
}

}  // namespace tl
