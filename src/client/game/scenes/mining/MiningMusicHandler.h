#pragma once

#include <cstdint>

#include "base/Ref.h"

namespace tl {

class DistanceBasedMusicPlayer;
class SoundConfig;

/// The mine's music follows the own robot's depth: the surface's tune near the top and three deeper ones below,
/// each change fading the old tune out and the new one in. A depth that only wavers near a band's edge changes
/// nothing.
class MiningMusicHandler final : public virtual Object {
public:
    static constexpr int32_t SURFACE_START = 0;
    static constexpr int32_t SURFACE_END = 20;
    static constexpr int32_t UNDERGROUND_1_START = 21;
    static constexpr int32_t UNDERGROUND_1_END = 48;
    static constexpr int32_t UNDERGROUND_2_START = 49;
    static constexpr int32_t UNDERGROUND_2_END = 80;
    static constexpr int32_t UNDERGROUND_3_START = 81;
    static constexpr int32_t UNDERGROUND_3_END = 200;
    /// Cells the depth must have moved since the last change before the tune changes again.
    static constexpr int32_t MIN_DIFF = 5;
    static constexpr double FADE_OUT_TIME = 2000;
    static constexpr double FADE_IN_TIME = 2000;
    static constexpr int32_t STATE_FADE_OUT = 0;
    static constexpr int32_t STATE_FADE_IN = 1;
    static constexpr int32_t STATE_STABLE = 2;

    /// Plays through the game's music player.
    explicit MiningMusicHandler(const Ref<DistanceBasedMusicPlayer>& player);

    /// The tune of a depth, none outside every band.
    static Ref<SoundConfig> TrackOf(int32_t depth);
    void Update(double time, double deltaTime);

    int32_t state() const { return mState; }
    const Ref<SoundConfig>& currentTrack() const { return mCurrentTrack; }

private:
    void watchDepth(double time);
    void fade(double time);
    void startFade(int32_t state, double from, double to, double duration, double time);

    Weak<DistanceBasedMusicPlayer> mPlayer;
    Ref<SoundConfig> mCurrentTrack;
    int32_t mState = STATE_STABLE;
    int32_t mCurrentDepth = 0;
    int32_t mDepthAtLastChange = 0;
    double mStartVolume = 0;
    double mEndVolume = 0;
    double mFadeTime = 0;
    double mFadeStart = 0;
    /// The volume that the fade out started from, which the fade in comes back to.
    double mVolumeBefore = 1;
};

}  // namespace tl
