#pragma once

#include <cstdint>
#include <string>

#include "base/Callback.h"
#include "base/GenericPool.h"
#include "client/managers/resources/IResourceListener.h"

namespace tl {

class Soma;
class SoundData;
class SoundChannelEx;

/// A registered sound of the sound manager: its values, and its decoded data once its resource has loaded.
class SomaSound final : public IResourceListener {
public:
    using EndCallback = Callback<void(Ref<SoundChannelEx>)>;

    /// Every channel of every sound, for the whole run.
    static GenericPool<SoundChannelEx>& SOUND_CHANNEL_POOL();

    SomaSound(std::string path, int32_t priority, int32_t maxInstances, int32_t group);

    /// A channel playing the data now (or after the random delay), or null without data or when it cannot start.
    Ref<SoundChannelEx> Play(double startTime, int32_t loops, double volume, double pan, bool useDelay,
                             const EndCallback& playEndCallback);
    /// Starts loading the data, unless a load is under way or has ended; `onLoaded` runs when data arrives.
    void LoadExternalSound(Callback<void(Ref<SomaSound>)> onLoaded);
    void onResourceLoaded(const Ref<Resource>& resource) override;
    void onResourceError(const Ref<Resource>& resource) override;
    /// Drops the data and stops listening, so that the next play loads again; playing channels play on.
    void Unload();

    const Ref<SoundData>& sound() const { return mSound; }
    /// Seconds; 0 without data.
    double duration() const;
    bool loading() const { return mLoading; }
    bool loadComplete() const { return mLoadComplete; }

    std::string pId;
    std::string pName;
    std::string pResourceId;
    double pVolume = 1;
    int32_t pPriority;
    int32_t maxInstances;
    int32_t pGroup;
    double pRandomDelay = 0;

private:
    Ref<Resource> mResource;
    Ref<SoundData> mSound;
    bool mLoading = false;
    bool mLoadComplete = false;
    Callback<void(Ref<SomaSound>)> mOnLoaded;
};

}  // namespace tl
