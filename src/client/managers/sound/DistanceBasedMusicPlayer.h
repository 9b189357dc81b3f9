#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/IPropertyTarget.h"
#include "base/Ref.h"

namespace tl {

class DistanceBasedMusicRequest;
class SoundConfig;
class SoundPlayer;
class TweenBase;

/// The background music of the scene, which fades out while one of the world's music sources is clearly heard.
class DistanceBasedMusicPlayer final : public IPropertyTarget {
public:
    static constexpr double DUCK_THRESHOLD = 0.1;
    static constexpr double FADE_DELAY_MS = 500;
    static constexpr double FADE_DURATION_MS = 250;

    DistanceBasedMusicPlayer();

    void Register(const Ref<DistanceBasedMusicRequest>& request);
    void Unregister(const Ref<DistanceBasedMusicRequest>& request);
    void Clean();
    void Play(const Ref<SoundConfig>& music);
    void Stop();
    /// The track player's volume; -1 while none is set.
    double volume() const;
    void setVolume(double value);
    void Update(double time, double deltaTime);

    double getNumberProperty(std::string_view name) const override;
    bool setNumberProperty(std::string_view name, double value) override;

    const Ref<SoundPlayer>& trackPlayer() const { return mTrackPlayer; }
    double expectedVolume() const { return mExpectedVolume; }

private:
    void CancelFade();

    std::map<std::string, std::vector<Ref<DistanceBasedMusicRequest>>> mRequests;
    double mExpectedVolume = 1;
    Ref<TweenBase> mFade;
    Ref<SoundPlayer> mTrackPlayer;
};

}  // namespace tl
