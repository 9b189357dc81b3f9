/*
 * Plays a sound from a point in space, setting its channel's volume and pan from the listener's
 * position on each Update. Play asks Soma for a channel, which comes at once or later through
 * OnChannel. Out of range the channel is given up and the clock runs on, so that the sound can
 * rejoin at the right time. The end of a sound restarts a loop and disposes a one-shot. Objects
 * are pooled: Create fills in the state, Dispose resets it, and a late channel must be checked
 * against it.
 */
#include "client/managers/sound/Sound3D.h"

#include <algorithm>
#include <cmath>

#include "base/math/FastMath.h"
#include "base/math/Vec3.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/managers/sound/Soma.h"
#include "client/managers/sound/SomaSound.h"
#include "client/managers/sound/Sound3DHandler.h"
#include "client/managers/sound/SoundChannelEx.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/utils/pools/GlobalPool.h"
#include "engine3d/Pivot3D.h"

namespace tl {
namespace {

constexpr double SOUND3D_HALF_PI = 1.5707963;
constexpr double SOUND3D_PAN_DIVISOR = 1.7;

// The pan of a source at local (x, z): its angle from the forward axis, with sources behind mirrored to the front.
double PanOfLocalDirection(double x, double z) {
    if (x == z) {
        return 0;
    }
    double theta = FastMath::Atan2(x, z);
    // Folds an angle behind the listener to the front on the same side: 2.0 leaves a remainder of
    // about 0.43, so it becomes 1.57 - 0.43 = 1.14 and the pan about 0.67.
    if (theta < -SOUND3D_HALF_PI) {
        theta = -(SOUND3D_HALF_PI + std::fmod(theta, SOUND3D_HALF_PI));
    } else if (theta > SOUND3D_HALF_PI) {
        theta = SOUND3D_HALF_PI - std::fmod(theta, SOUND3D_HALF_PI);
    }
    double pan = std::clamp(theta / SOUND3D_PAN_DIVISOR, -1.0, 1.0);
    // Clamping lets NaN through, so it is turned into a centred pan here.
    return std::isnan(pan) ? 0 : pan;
}

// The length in milliseconds of a sound the manager has loaded; none while it is not known.
std::optional<double> LoadedLengthOf(const Ref<SoundConfig>& config) {
    const Ref<SomaSound> sound = Soma::GetInstance()->GetSound(config);
    if (!sound || sound->duration() <= 0) {
        return std::nullopt;
    }
    return sound->duration() * 1000;
}

}  // namespace

Ref<Sound3D> Sound3D::Create(const Ref<SoundConfig>& config, bool loop, double x, double y, double z, double radius,
                             const Ref<Pivot3D>& listener) {
    if (!Soma::GetInstance()->HasSound(config)) {
        return nullptr;
    }
    static uint64_t plays = 0;
    Ref<Sound3D> sound = GlobalPool::Sound3DPool().instantiate();
    // Cleared before Play, because OnChannel stops any channel that reaches a disposed object. The
    // position, radius and listener must also be set by then, as Play measures the distance.
    sound->mDisposed = false;
    sound->mPlayNumber = ++plays;
    sound->pX = x;
    sound->pY = y;
    sound->pZ = z;
    sound->setRadius(radius);
    sound->pListener = listener;
    sound->mMainVolume = 1;
    sound->Play(config, loop);
    return sound;
}

void Sound3D::setRadius(double radius) {
    mRadius = radius;
    mSquaredRadius = radius * radius;
}

// The listener must be set; both callers test it. The factor falls with the square of the
// distance: at radius 600 a source 300 away gives (360000 - 90000) / 360000 = 0.75, and from 600
// on it is 0.
double Sound3D::DistanceFactorAt(double x, double y, double z, double* localX, double* localZ) const {
    Vec3 local;
    pListener->globalToLocal(Vec3(x, y, z), local);
    if (localX && localZ) {
        *localX = local.x;
        *localZ = local.z;
    }
    double squaredDistance = local.x * local.x + local.y * local.y + local.z * local.z;
    return std::clamp((mSquaredRadius - squaredDistance) / mSquaredRadius, 0.0, 1.0);
}

void Sound3D::CalculateVolumeAndPan() {
    if (!pListener) {
        return;
    }
    double localX = 0;
    double localZ = 0;
    mDistanceFactor = DistanceFactorAt(pX, pY, pZ, &localX, &localZ);
    // Out of range the last pan is kept.
    if (mDistanceFactor > 0) {
        mPan = PanOfLocalDirection(localX, localZ);
    }
}

double Sound3D::GetVolumeBasedOn(double x, double y, double z) const {
    if (!pListener) {
        return 0;
    }
    return DistanceFactorAt(std::trunc(x), std::trunc(y), std::trunc(z), nullptr, nullptr);
}

void Sound3D::Play(const Ref<SoundConfig>& config, bool loop) {
    Ref<Sound3D> self(this);
    if (mConfig != config) {
        forgetSound();
    }
    mConfig = config;
    mPath = config ? config->pPath : std::string();
    mLoop = loop;
    // After a silent wait the clock is kept, so a sound that went out of range at 2000 ms and
    // returns at 5000 ms starts from 5000.
    if (!mSilentWait) {
        mClock = 0;
    }
    mSilentWait = false;
    mReady = false;
    mLength.reset();
    mStartedAtOnce = false;
    CalculateVolumeAndPan();
    if (mDistanceFactor <= 0) {
        mReady = true;
        mSilentWait = true;
        // Without a channel nobody tells the sound's length; a one-shot that is never heard must still end, or
        // the distant one-shots of a long stay in one room would pile up. A loop waits with its clock running on.
        if (!mLoop) {
            mLength = LoadedLengthOf(config);
        }
        return;
    }
    // Starts at volume 0, and the next Update sets the real one. Loops are 0 even for a loop,
    // because ProcessSoundEndNow starts each round through Play.
    Ref<SoundChannelEx> channel = Soma::GetInstance()->PlaySound(
        config, mClock, 0, 0, 0, Bind(this, &Sound3D::OnChannel), Bind(this, &Sound3D::ProcessSoundEnd));
    // Soma runs the start callback only for plays that waited, so a channel returned at once is
    // passed on here.
    if (channel) {
        mStartedAtOnce = true;
        OnChannel(channel);
    }
}

void Sound3D::OnChannel(Ref<SoundChannelEx> channel) {
    const Ref<SomaSound>& sound = channel->sound();
    // A load can finish after this object was disposed, or reused from the pool for another path,
    // or while it already holds a different channel.
    if (mDisposed || !sound || sound->pId != mPath || (mChannel && mChannel.get() != channel.get())) {
        channel->Stop(true);  // a start for a sound this object no longer plays
        return;
    }
    mReady = true;
    mChannel = channel;
    mSoundVolume = sound->pVolume;
    mLength = sound->duration() * 1000;
    CalculateVolumeAndPan();
}

bool Sound3D::hasSound() {
    if (!mConfig) {
        return false;
    }
    // Sounds once registered stay, and the resource's handle is looked up again only when the registry changes: no
    // name is looked up in a frame.
    if (!mSoundRegistered) {
        mSoundRegistered = static_cast<bool>(Soma::GetInstance()->GetSound(mConfig));
        if (!mSoundRegistered) {
            return false;
        }
    }
    ResourceManager& resources = *ResourceManager::GetInstance();
    // The separate flag lets a missing resource be remembered too, instead of being looked up on
    // each call.
    if (!mResourceKnown || mResourceEntries != resources.entriesVersion()) {
        mResource = resources.GetResource(mConfig->pPath);
        mResourceEntries = resources.entriesVersion();
        mResourceKnown = true;
    }
    return mResource && mResource->pExistInStorage;
}

void Sound3D::forgetSound() {
    mSoundRegistered = false;
    mResourceKnown = false;
    mResource = nullptr;
}

void Sound3D::Update(double time, double deltaTime, bool mute) {
    Ref<Sound3D> self(this);
    if (!hasSound()) {
        return;
    }
    CalculateVolumeAndPan();
    // Muting acts like being out of range: the channel is dropped below, the clock runs on, and
    // unmuting rejoins the sound at its current time.
    if (mute) {
        mDistanceFactor = 0;
    }
    if (mReady) {
        if (Ref<SoundChannelEx> channel = mChannel; channel && channel->transform()) {
            double groupFactor = Soma::GetInstance()->GetMuteGroup(Soma::GROUP_SOUND) ? 0 : 1;
            channel->setVolume(mSoundVolume * mDistanceFactor * groupFactor * mMainVolume);
            channel->setPan(mPan);
        }
        // Giving up the channel frees one of Soma's limited places for sounds that can be heard.
        if (mDistanceFactor <= 0 && mChannel && !mSilentWait) {
            DropChannel();
            mSilentWait = true;
        } else if (mDistanceFactor > 0 && mSilentWait && !mChannel) {
            Play(mConfig, mLoop);
        }
    }
    mClock += deltaTime;
    // With a channel the end is reported by ProcessSoundEnd; without one only the clock can tell
    // it, and only once the length is known.
    if (mLength && !mChannel && mClock >= *mLength) {
        ProcessSoundEndNow();
    }
}

void Sound3D::ProcessSoundEnd(Ref<SoundChannelEx> channel) {
    // An end reported by a channel that was dropped or replaced must not end the current play.
    if (channel.get() != mChannel.get()) {
        return;
    }
    // Cleared first, since OnChannel would refuse the next round's channel while the old one is
    // held.
    mChannel = nullptr;
    ProcessSoundEndNow();
}

void Sound3D::ProcessSoundEndNow() {
    Ref<Sound3D> self(this);
    if (mLoop) {
        mClock = 0;
        mSilentWait = false;
        Play(mConfig, mLoop);
        return;
    }
    Dispose();
}

void Sound3D::DropChannel() {
    Ref<SoundChannelEx> channel = std::move(mChannel);
    // Emptied before the stop, so that an end reported during it no longer matches in
    // ProcessSoundEnd.
    mChannel = nullptr;
    if (channel) {
        channel->Stop(true);
    }
}

// True for a play in range that has brought no channel yet, whether it was refused or its data is
// still loading.
bool Sound3D::HasVolumeFailedToPlay() const {
    return !mStartedAtOnce && !mChannel && !mReady && !mSilentWait && mDistanceFactor > 0 && !mLength;
}

double Sound3D::volume() const {
    return mChannel ? mChannel->volume() : mSoundVolume * mDistanceFactor;
}

void Sound3D::RegisterOwner(const Ref<ISound3DOwner>& owner) {
    mOwners.push_back(owner);
}

// Removes one entry, so an owner registered twice must leave twice. When the last owner leaves,
// the sound is disposed even in mid-play; a sound without owners lasts until it ends.
void Sound3D::UnregisterOwner(const Ref<ISound3DOwner>& owner) {
    auto found = std::find_if(mOwners.begin(), mOwners.end(),
                              [&owner](const Ref<ISound3DOwner>& each) { return each.get() == owner.get(); });
    if (found == mOwners.end()) {
        return;
    }
    mOwners.erase(found);
    if (mOwners.empty()) {
        Dispose();
    }
}

void Sound3D::Dispose() {
    if (mDisposed) {
        return;
    }
    Ref<Sound3D> self(this);
    // Set before the calls below, so that a nested Dispose returns at once and a late channel is
    // refused.
    mDisposed = true;
    GlobalPool::Sound3DPool().release(self);
    Sound3DHandler::GetInstance()->Remove(self);
    DropChannel();
    mConfig = nullptr;
    forgetSound();
    mPath.clear();
    mLoop = false;
    mReady = false;
    mSilentWait = false;
    mStartedAtOnce = false;
    mClock = 0;
    mLength.reset();
    mMainVolume = 1;
    mSoundVolume = 1;
    mDistanceFactor = 0;
    mPan = 0;
    // Owners are not told; an owner that unregisters afterwards is simply not found.
    mOwners.clear();
    pListener = nullptr;
    pX = pY = pZ = UNSET_POSITION;
    setRadius(UNSET_POSITION);
}

}  // namespace tl
