#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/GenericPool.h"

namespace tl {

class Pivot3D;
class Resource;
class SoundConfig;
class SoundChannelEx;

/// Marks the owners of a shared positional sound (`Sound3DHandler::GetOrPlay`).
class ISound3DOwner : public virtual Object {};

/// A sound placed in the 3D world, heard from a listener node: its volume falls with the squared distance inside
/// a radius and its pan follows the source's direction. Out of range it gives its channel back and its clock runs
/// on, so that it resumes where it would be. Pooled by `GlobalPool`.
class Sound3D final : public IDisposable {
public:
    static constexpr double UNSET_POSITION = -999999;

    /// A pooled sound at a point, already asked to play; null when the manager does not have the sound.
    static Ref<Sound3D> Create(const Ref<SoundConfig>& config, bool loop, double x, double y, double z, double radius,
                               const Ref<Pivot3D>& listener);

    void Play(const Ref<SoundConfig>& config, bool loop);
    void Update(double time, double deltaTime, bool mute);
    void CalculateVolumeAndPan();
    /// The distance factor the sound would have at that point (truncated to integers); 0 without a listener.
    double GetVolumeBasedOn(double x, double y, double z) const;
    /// Whether the last audible start asked for a channel and got none.
    bool HasVolumeFailedToPlay() const;
    /// The channel's own volume, or the volume it would have without a channel.
    double volume() const;
    /// Sets the owner's factor on top of the distance.
    void setVolume(double value) { mMainVolume = value; }
    double calculatedVolume() const { return mSoundVolume * mDistanceFactor; }
    double distanceFactor() const { return mDistanceFactor; }
    double pan() const { return mPan; }
    const Ref<SoundConfig>& soundConfig() const { return mConfig; }
    const Ref<SoundChannelEx>& pChannel() const { return mChannel; }
    void setListener(const Ref<Pivot3D>& listener) { pListener = listener; }
    void setRadius(double radius);
    void RegisterOwner(const Ref<ISound3DOwner>& owner);
    void UnregisterOwner(const Ref<ISound3DOwner>& owner);
    void Dispose() override;
    bool disposed() const { return mDisposed; }
    /// A number that each play of this pooled handle gets anew: a holder that kept the number of its play can tell
    /// that the sound has ended and the handle may serve another one.
    uint64_t playNumber() const { return mPlayNumber; }

    double pX = UNSET_POSITION;
    double pY = UNSET_POSITION;
    double pZ = UNSET_POSITION;
    Ref<Pivot3D> pListener;

private:
    double DistanceFactorAt(double x, double y, double z, double* localX, double* localZ) const;
    void OnChannel(Ref<SoundChannelEx> channel);
    void ProcessSoundEnd(Ref<SoundChannelEx> channel);
    void ProcessSoundEndNow();
    void DropChannel();
    /// Whether the configured sound is registered and its file is at hand, as `Soma::HasSound` tells.
    bool hasSound();
    void forgetSound();

    double mRadius = UNSET_POSITION;
    double mSquaredRadius = UNSET_POSITION * UNSET_POSITION;
    Ref<SoundConfig> mConfig;
    std::string mPath;
    bool mLoop = false;
    double mDistanceFactor = 0;
    double mSoundVolume = 1;
    double mMainVolume = 1;
    double mPan = 0;
    Ref<SoundChannelEx> mChannel;
    double mClock = 0;
    std::optional<double> mLength;
    bool mReady = false;
    bool mSilentWait = false;
    bool mStartedAtOnce = false;
    bool mDisposed = true;
    uint64_t mPlayNumber = 0;
    std::vector<Ref<ISound3DOwner>> mOwners;
    bool mSoundRegistered = false;
    bool mResourceKnown = false;
    uint64_t mResourceEntries = 0;
    Ref<Resource> mResource;
};

}  // namespace tl
