#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/Callback.h"
#include "base/Ref.h"

namespace tl {

class SoundConfig;
class SomaSound;
class SoundChannelEx;
class EnqueuedSoundInfo;

/// The sound manager: knows every sound by its path, loads a sound's data on its first play and plays it on
/// pooled channels under a per-sound instance limit, a limit of 32 playing channels and a priority rule.
class Soma final : public virtual Object {
public:
    using ChannelCallback = Callback<void(Ref<SoundChannelEx>)>;

    static constexpr int32_t GROUP_SOUND = 0;
    static constexpr int32_t GROUP_MUSIC = 1;
    static constexpr int32_t MAX_PLAYING_CHANNELS = 32;
    /// Plays of one sound that can wait for its data; older ones are dropped beyond this.
    static constexpr size_t MAX_WAITING_PER_SOUND = 32;
    /// Loops that callers pass for a sound that repeats until stopped.
    static constexpr int32_t LOOP_FOREVER = 2147483647;

    static const Ref<Soma>& GetInstance();

    /// Registers the sound of the config's path, unless a config registered that path first.
    void RegisterConfig(const Ref<SoundConfig>& config);
    /// Plays the config's sound; the channel started now, or null (also while its data loads).
    Ref<SoundChannelEx> PlaySound(const Ref<SoundConfig>& config, double startTime = 0, double volume = -1,
                                  double pan = 0, int32_t loops = 0, ChannelCallback playStartCallback = {},
                                  ChannelCallback playEndCallback = {}, bool enqueueToPlayIfNotLoaded = true);
    /// Stops every playing channel of the config's sound, the last started first, without end callbacks.
    void StopSound(const Ref<SoundConfig>& config);
    /// Whether the sound is registered and its resource exists in the content storage.
    bool HasSound(const Ref<SoundConfig>& config);
    /// The registered sound of the configuration, looked up by its path, or null.
    Ref<SomaSound> GetSound(const Ref<SoundConfig>& config);
    /// The registered sound whose audio is that resource, or null.
    Ref<SomaSound> GetSoundByResourceId(const std::string& resourceId);
    void PauseAllSounds();
    void ResumeAllSounds();
    void SetMuteGroup(int32_t group, bool on);
    bool GetMuteGroup(int32_t group) const;
    /// Clamps the volume to [0, 1] and applies it to the group's playing channels.
    void SetVolumeGroup(int32_t group, double value);
    double GetVolumeGroup(int32_t group) const;
    bool mute() const { return mMute; }
    void setMute(bool value);
    /// Unloads the audio resource of every registered sound.
    void UnloadAllResources();

    const std::vector<Ref<SoundChannelEx>>& playingChannels() const { return mPlayingChannels; }
    /// The playing channels of one sound, in start order; empty for a sound that never played.
    const std::vector<Ref<SoundChannelEx>>& playingChannelsBySound(const Ref<SomaSound>& sound) const;
    /// The volume that a channel of this group with this own volume sends to the mixer.
    double HeardVolume(int32_t group, double ownVolume) const;
    /// Called by a channel when it stops: it leaves both playing lists.
    void RemovePlayingChannel(const Ref<SoundChannelEx>& channel);

private:
    Ref<SoundChannelEx> PlaySoundForReal(const Ref<SomaSound>& sound, double startTime, double volume, double pan,
                                         int32_t loops, const ChannelCallback& playEndCallback);
    bool MakeRoomForPlayingSoundWithPriority(int32_t priority);
    void OnSoundLoadComplete(const Ref<SomaSound>& sound);
    /// A record for a new waiting play of the sound: a fresh one, or the sound's oldest waiting play, dropped,
    /// when the sound already has as many as can wait.
    Ref<EnqueuedSoundInfo> WaitingRequestFor(const Ref<SomaSound>& sound);
    void UpdateGroupChannels(std::optional<int32_t> group);

    std::map<std::string, Ref<SomaSound>> mSounds;
    std::vector<Ref<SoundChannelEx>> mPlayingChannels;
    std::unordered_map<const SomaSound*, std::vector<Ref<SoundChannelEx>>> mPlayingChannelsBySound;
    std::vector<Ref<EnqueuedSoundInfo>> mWaitingRequests;
    bool mMute = false;
    std::map<int32_t, bool> mGroupMutes;
    std::map<int32_t, double> mGroupVolumes = {{GROUP_SOUND, 1.0}, {GROUP_MUSIC, 1.0}};
};

/// One play that was asked for while its sound's data was not held yet.
class EnqueuedSoundInfo final : public virtual Object {
public:
    void Dispose();

    Ref<SomaSound> pSound;
    double pStartTime = 0;
    int32_t pLoops = 0;
    double pVolume = -1;
    double pPan = 0;
    Soma::ChannelCallback pPlayStartCallback;
    Soma::ChannelCallback pPlayEndCallback;
};

}  // namespace tl
