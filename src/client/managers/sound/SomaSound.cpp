/*
 * Takes a registered sound from unloaded through loading to ended, and starts pooled channels from
 * its data. LoadExternalSound makes this object a listener of its resource, whose answer stores
 * the data and runs the waiting callback. A failed load also counts as ended, so only Unload makes
 * another attempt possible.
 */
#include "client/managers/sound/SomaSound.h"

#include <utility>

#include "base/Random.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/managers/sound/SoundChannelEx.h"
#include "platform/audio/SoundData.h"

namespace tl {

GenericPool<SoundChannelEx>& SomaSound::SOUND_CHANNEL_POOL() {
    static auto* pool = new GenericPool<SoundChannelEx>();
    return *pool;
}

SomaSound::SomaSound(std::string path, int32_t priority, int32_t maxInstances, int32_t group)
    : pId(path), pName(path), pResourceId(std::move(path)), pPriority(priority), maxInstances(maxInstances),
      pGroup(group) {}

Ref<SoundChannelEx> SomaSound::Play(double startTime, int32_t loops, double volume, double pan, bool useDelay,
                                    const EndCallback& playEndCallback) {
    if (!mSound) {
        return nullptr;
    }
    // Only -1 stands for the sound's own volume; 0 is a real volume, which Sound3D uses to start
    // silently.
    if (volume == -1) {
        volume = pVolume;
    }
    Ref<SoundChannelEx> channel = SOUND_CHANNEL_POOL().instantiate();
    // With a pRandomDelay of 200 and a fraction of 0.25 the delay is 50.
    const double delay = useDelay ? pRandomDelay * RandomCustom::Fraction() : 0;
    if (!channel->Init(Ref<SomaSound>(this), startTime, loops, volume, pan, playEndCallback, delay)) {
        SOUND_CHANNEL_POOL().release(channel);
        return nullptr;
    }
    return channel;
}

void SomaSound::LoadExternalSound(Callback<void(Ref<SomaSound>)> onLoaded) {
    if (mLoading || mLoadComplete) {
        return;
    }
    // The flag and callback are set before the resource is asked, so that an answer arriving
    // inside that call finds them.
    mLoading = true;
    mOnLoaded = std::move(onLoaded);
    mResource = ResourceManager::GetInstance()->GetResource(pResourceId, "sound");
    if (Ref<Resource> resource = mResource) {
        resource->LoadAndPointee(Ref<IResourceListener>(this));
    }
}

void SomaSound::onResourceLoaded(const Ref<Resource>& resource) {
    if (!resource || resource->pId != pResourceId) {
        return;
    }
    mSound = resource->content().asObjectOf<SoundData>();
    mLoading = false;
    mLoadComplete = true;
    // Moved out before it runs, so that it runs once and may itself unload the sound or start a
    // new load.
    Callback<void(Ref<SomaSound>)> onLoaded = std::move(mOnLoaded);
    mOnLoaded = {};
    if (onLoaded) {
        onLoaded(Ref<SomaSound>(this));
    }
}

void SomaSound::onResourceError(const Ref<Resource>& resource) {
    if (!resource || resource->pId != pResourceId) {
        return;
    }
    mLoading = false;
    mLoadComplete = true;
}

void SomaSound::Unload() {
    Ref<Resource> resource = std::move(mResource);
    mResource = nullptr;
    if (resource && (mLoading || mLoadComplete)) {
        resource->Unload(Ref<IResourceListener>(this));
    }
    mSound = nullptr;
    mLoading = false;
    mLoadComplete = false;
    mOnLoaded = {};
}

double SomaSound::duration() const {
    return mSound ? mSound->durationMs() / 1000.0 : 0;
}

}  // namespace tl
