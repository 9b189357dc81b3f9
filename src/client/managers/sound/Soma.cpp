/*
 * Keeps one SomaSound per path and decides whether a requested play gets a channel. PlaySound goes
 * on to PlaySoundForReal when the data is held; otherwise it leaves a waiting record and asks for
 * a load, whose completion replays the records in OnSoundLoadComplete. Started channels stand in
 * two lists, one for all sounds and one per sound, and RemovePlayingChannel must take a stopped
 * channel out of both. Stopping a channel changes these lists, so methods that act on several
 * channels walk a copy.
 */
#include "client/managers/sound/Soma.h"

#include <algorithm>
#include <utility>

#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/managers/sound/SomaSound.h"
#include "client/managers/sound/SoundChannelEx.h"
#include "client/managers/sound/SoundConfig.h"

namespace tl {
namespace {

void RemoveFirstSomaChannel(std::vector<Ref<SoundChannelEx>>& channels, const SoundChannelEx* channel) {
    auto found = std::find_if(channels.begin(), channels.end(),
                              [channel](const Ref<SoundChannelEx>& each) { return each.get() == channel; });
    if (found != channels.end()) {
        channels.erase(found);
    }
}

// A shared empty list that is never destroyed, so that playingChannelsBySound can return a
// reference even for a sound without an entry.
const std::vector<Ref<SoundChannelEx>>& NoSomaChannels() {
    static const auto* none = new std::vector<Ref<SoundChannelEx>>();
    return *none;
}

}  // namespace

// Releases whatever the callbacks hold but keeps pSound, which lets WaitingRequestFor reuse the
// record for the same sound.
void EnqueuedSoundInfo::Dispose() {
    pPlayStartCallback = {};
    pPlayEndCallback = {};
}

const Ref<Soma>& Soma::GetInstance() {
    static auto* instance = new Ref<Soma>(New<Soma>());
    return *instance;
}

void Soma::RegisterConfig(const Ref<SoundConfig>& config) {
    // The priority, instance limit and group of a later config with the same path are ignored.
    if (!config || mSounds.contains(config->pPath)) {
        return;
    }
    mSounds.emplace(config->pPath,
                    New<SomaSound>(config->pPath, config->pPriority, config->pMaxInstances, config->pGroup));
}

Ref<SoundChannelEx> Soma::PlaySound(const Ref<SoundConfig>& config, double startTime, double volume, double pan,
                                    int32_t loops, ChannelCallback playStartCallback, ChannelCallback playEndCallback,
                                    bool enqueueToPlayIfNotLoaded) {
    Ref<SomaSound> sound = GetSound(config);
    if (!sound) {
        return nullptr;
    }
    if (!sound->sound()) {
        // The record is queued before the load is asked for, so that a load completing inside that
        // call already finds it.
        if (enqueueToPlayIfNotLoaded) {
            Ref<EnqueuedSoundInfo> request = WaitingRequestFor(sound);
            request->pStartTime = startTime;
            request->pLoops = loops;
            request->pVolume = volume;
            request->pPan = pan;
            request->pPlayStartCallback = std::move(playStartCallback);
            request->pPlayEndCallback = std::move(playEndCallback);
            mWaitingRequests.push_back(std::move(request));
        }
        // This does nothing while a load is under way, so several early plays share one load and
        // one completion call.
        sound->LoadExternalSound(Bind(this, &Soma::OnSoundLoadComplete));
        return nullptr;
    }
    // The start callback is not run on this path: the caller gets the channel as the result and
    // must act on it itself.
    return PlaySoundForReal(sound, startTime, volume, pan, loops, playEndCallback);
}

Ref<SoundChannelEx> Soma::PlaySoundForReal(const Ref<SomaSound>& sound, double startTime, double volume, double pan,
                                           int32_t loops, const ChannelCallback& playEndCallback) {
    const size_t instances = playingChannelsBySound(sound).size();
    // With a limit of 2 and one channel playing, 1 + 1 > 2 is false and the play goes on; with two
    // playing, 3 > 2 refuses it. The cast keeps the comparison signed.
    if (static_cast<int64_t>(instances) + 1 > sound->maxInstances) {
        return nullptr;
    }
    // Tested after the instance limit, so that a play refused there does not cost another sound
    // its channel.
    if (mPlayingChannels.size() >= MAX_PLAYING_CHANNELS && !MakeRoomForPlayingSoundWithPriority(sound->pPriority)) {
        return nullptr;
    }
    // Only a sound that already has a playing instance asks for the random delay, which keeps
    // repeated plays from starting together.
    Ref<SoundChannelEx> channel = sound->Play(startTime, loops, volume, pan, instances > 0, playEndCallback);
    if (channel) {
        mPlayingChannels.push_back(channel);
        mPlayingChannelsBySound[sound.get()].push_back(channel);
    }
    return channel;
}

// Picks the lowest priority below the given one and, among equals, the channel started last,
// because the walk runs backwards and the comparison is strict. For priority 5 against channels of
// 3, 1 and 1 in start order, the last one is stopped. A channel of equal priority is never
// displaced.
bool Soma::MakeRoomForPlayingSoundWithPriority(int32_t priority) {
    Ref<SoundChannelEx> victim;
    int32_t victimPriority = priority;
    for (auto it = mPlayingChannels.rbegin(); it != mPlayingChannels.rend(); ++it) {
        const Ref<SomaSound>& sound = (*it)->sound();
        if (sound && sound->pPriority < victimPriority) {
            victim = *it;
            victimPriority = sound->pPriority;
        }
    }
    if (!victim) {
        return false;
    }
    // The local reference keeps the channel alive while it leaves the playing lists.
    victim->Stop();
    return true;
}

Ref<EnqueuedSoundInfo> Soma::WaitingRequestFor(const Ref<SomaSound>& sound) {
    // A sound that never loads must not make the list grow without end: its oldest waiting play goes, and its
    // record carries the new one, so that plays of such a sound cost nothing once its list is full.
    size_t waiting = 0;
    for (const auto& each : mWaitingRequests) {
        waiting += each->pSound.get() == sound.get() ? 1 : 0;
    }
    if (waiting < MAX_WAITING_PER_SOUND) {
        Ref<EnqueuedSoundInfo> request = New<EnqueuedSoundInfo>();
        request->pSound = sound;
        return request;
    }
    // Records are appended, so the first match is the oldest.
    auto oldest = std::find_if(mWaitingRequests.begin(), mWaitingRequests.end(),
                               [&sound](const auto& each) { return each->pSound.get() == sound.get(); });
    Ref<EnqueuedSoundInfo> request = std::move(*oldest);
    mWaitingRequests.erase(oldest);
    // The dropped play's callbacks are released without being called.
    request->Dispose();
    return request;
}

// Replays the waiting plays of a sound whose data has arrived. Newest first matters under the
// limits: with a limit of 1, nothing playing yet and three plays waiting, the newest takes the
// place and the other two are dropped while it plays.
void Soma::OnSoundLoadComplete(const Ref<SomaSound>& sound) {
    Ref<Soma> self(this);
    // Newest first; a start callback may add or remove waiting plays.
    for (size_t index = mWaitingRequests.size(); index-- > 0;) {
        // A callback may have shortened the list, so an index past its end is passed over.
        if (index >= mWaitingRequests.size()) {
            continue;
        }
        Ref<EnqueuedSoundInfo> request = mWaitingRequests[index];
        if (request->pSound.get() != sound.get()) {
            continue;
        }
        // Removed before it is played, so that a nested call cannot start the same record twice.
        mWaitingRequests.erase(mWaitingRequests.begin() + static_cast<std::ptrdiff_t>(index));
        Ref<SoundChannelEx> channel = PlaySoundForReal(sound, request->pStartTime, request->pVolume, request->pPan,
                                                       request->pLoops, request->pPlayEndCallback);
        if (channel && request->pPlayStartCallback) {
            ChannelCallback onStart = request->pPlayStartCallback;
            onStart(channel);
        }
        request->Dispose();
    }
    std::vector<Ref<SoundChannelEx>> channels = playingChannelsBySound(sound);
    for (const auto& channel : channels) {
        if (channel->sound().get() == sound.get()) {
            channel->UpdateSound();
        }
    }
}

void Soma::StopSound(const Ref<SoundConfig>& config) {
    Ref<SomaSound> sound = GetSound(config);
    if (!sound) {
        return;
    }
    // Copied because each Stop takes its channel out of the list that would be walked.
    std::vector<Ref<SoundChannelEx>> channels = playingChannelsBySound(sound);
    for (auto it = channels.rbegin(); it != channels.rend(); ++it) {
        (*it)->Stop(true);
    }
}

bool Soma::HasSound(const Ref<SoundConfig>& config) {
    if (!GetSound(config)) {
        return false;
    }
    Ref<Resource> resource = ResourceManager::GetInstance()->GetResource(config->pPath);
    return resource && resource->pExistInStorage;
}

Ref<SomaSound> Soma::GetSound(const Ref<SoundConfig>& config) {
    if (!config || config->pPath.empty()) {
        return nullptr;
    }
    auto found = mSounds.find(config->pPath);
    return found == mSounds.end() ? nullptr : found->second;
}

// Searches every sound, as the map is keyed by path; if several share the resource, the first in
// path order wins.
Ref<SomaSound> Soma::GetSoundByResourceId(const std::string& resourceId) {
    for (const auto& [path, sound] : mSounds) {
        if (sound->pResourceId == resourceId) {
            return sound;
        }
    }
    return nullptr;
}

void Soma::PauseAllSounds() {
    std::vector<Ref<SoundChannelEx>> channels = mPlayingChannels;
    for (const auto& channel : channels) {
        channel->Pause();
    }
}

void Soma::ResumeAllSounds() {
    std::vector<Ref<SoundChannelEx>> channels = mPlayingChannels;
    for (const auto& channel : channels) {
        channel->Resume();
    }
}

void Soma::SetMuteGroup(int32_t group, bool on) {
    // A group that was never set counts as not muted, so unmuting it changes nothing.
    if (GetMuteGroup(group) == on) {
        return;
    }
    mGroupMutes[group] = on;
    UpdateGroupChannels(group);
}

bool Soma::GetMuteGroup(int32_t group) const {
    auto found = mGroupMutes.find(group);
    return found != mGroupMutes.end() && found->second;
}

void Soma::SetVolumeGroup(int32_t group, double value) {
    mGroupVolumes[group] = std::clamp(value, 0.0, 1.0);
    UpdateGroupChannels(group);
}

double Soma::GetVolumeGroup(int32_t group) const {
    auto found = mGroupVolumes.find(group);
    return found == mGroupVolumes.end() ? 1.0 : found->second;
}

void Soma::setMute(bool value) {
    if (mMute == value) {
        return;
    }
    mMute = value;
    UpdateGroupChannels(std::nullopt);
}

void Soma::UnloadAllResources() {
    for (const auto& [path, sound] : mSounds) {
        sound->Unload();
    }
}

const std::vector<Ref<SoundChannelEx>>& Soma::playingChannelsBySound(const Ref<SomaSound>& sound) const {
    auto found = mPlayingChannelsBySound.find(sound.get());
    return found == mPlayingChannelsBySound.end() ? NoSomaChannels() : found->second;
}

// An own volume of 0.5 in a group at 0.4 gives 0.2. Either mute gives 0 without touching the
// stored volumes, so unmuting brings the old level back.
double Soma::HeardVolume(int32_t group, double ownVolume) const {
    if (mMute || GetMuteGroup(group)) {
        return 0;
    }
    return ownVolume * GetVolumeGroup(group);
}

// The channel must still carry its sound here, or it would stay in the per-sound list and count
// against that sound's instance limit.
void Soma::RemovePlayingChannel(const Ref<SoundChannelEx>& channel) {
    RemoveFirstSomaChannel(mPlayingChannels, channel.get());
    if (const Ref<SomaSound>& sound = channel->sound()) {
        auto found = mPlayingChannelsBySound.find(sound.get());
        if (found != mPlayingChannelsBySound.end()) {
            RemoveFirstSomaChannel(found->second, channel.get());
        }
    }
}

// Without a group every playing channel is refreshed, which the global mute needs.
void Soma::UpdateGroupChannels(std::optional<int32_t> group) {
    std::vector<Ref<SoundChannelEx>> channels = mPlayingChannels;
    for (const auto& channel : channels) {
        if (!group || (channel->sound() && channel->sound()->pGroup == *group)) {
            channel->ApplyVolume();
        }
    }
}

}  // namespace tl
