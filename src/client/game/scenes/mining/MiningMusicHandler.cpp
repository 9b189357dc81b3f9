/*
 * Changes the mine's music with the player's depth, one step per `Update`. While stable it watches
 * the depth; a new track starts a fade out, the track is swapped at silence, and a fade in returns
 * to the earlier volume and the stable state. Depth is not read during a fade, so a change made
 * meanwhile is noticed only afterwards.
 */
#include "client/game/scenes/mining/MiningMusicHandler.h"

#include <algorithm>
#include <cstdlib>

#include "base/Log.h"
#include "client/managers/sound/DistanceBasedMusicPlayer.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/progress/MiningUserModel.h"

namespace tl {

// Nothing is played here: the surface track merely counts as current, so the surface band starts
// no fade at first.
MiningMusicHandler::MiningMusicHandler(const Ref<DistanceBasedMusicPlayer>& player)
    : mPlayer(player), mCurrentTrack(SoundConfig::MINING_MUSIC_SURFACE()) {}

Ref<SoundConfig> MiningMusicHandler::TrackOf(int32_t depth) {
    struct Band {
        int32_t start;
        int32_t end;
        const Ref<SoundConfig>& (*track)();
    };
    static const Band BANDS[] = {
        {SURFACE_START, SURFACE_END, &SoundConfig::MINING_MUSIC_SURFACE},
        {UNDERGROUND_1_START, UNDERGROUND_1_END, &SoundConfig::MINING_MUSIC_UNDERGROUND_1},
        {UNDERGROUND_2_START, UNDERGROUND_2_END, &SoundConfig::MINING_MUSIC_UNDERGROUND_2},
        {UNDERGROUND_3_START, UNDERGROUND_3_END, &SoundConfig::MINING_MUSIC_UNDERGROUND_3},
    };
    for (const Band& band : BANDS) {
        // Both ends of a band belong to it, and the first match wins; a depth outside them all
        // gives null, which leaves the music as it is.
        if (depth >= band.start && depth <= band.end) {
            return band.track();
        }
    }
    return nullptr;
}

void MiningMusicHandler::Update(double time, double /*deltaTime*/) {
    if (mState == STATE_STABLE) {
        watchDepth(time);
    } else {
        fade(time);
    }
}

void MiningMusicHandler::watchDepth(double time) {
    const Ref<UserModel>& user = GameModels::pUser;
    const Ref<DistanceBasedMusicPlayer> player = mPlayer.lock();
    if (!user || !user->MiningData || !player) {
        return;
    }
    const int32_t depth = user->MiningData->pCurrentPlayerDepth;
    if (depth == mCurrentDepth) {
        return;
    }
    // Stored before the checks below, so a refused depth is not tried again until the depth
    // changes.
    mCurrentDepth = depth;
    const Ref<SoundConfig> track = TrackOf(depth);
    // The minimum distance from the last change keeps a player who moves back and forth over a
    // band's edge from restarting the fades.
    if (!track || track == mCurrentTrack || std::abs(depth - mDepthAtLastChange) < MIN_DIFF) {
        return;
    }
    LogInfo("mining: the music changes at depth {}", depth);
    mDepthAtLastChange = depth;
    mCurrentTrack = track;
    mVolumeBefore = player->volume();
    startFade(STATE_FADE_OUT, mVolumeBefore, 0, FADE_OUT_TIME, time);
}

void MiningMusicHandler::startFade(int32_t state, double from, double to, double duration, double time) {
    mState = state;
    mStartVolume = from;
    mEndVolume = to;
    mFadeTime = duration;
    mFadeStart = time;
}

void MiningMusicHandler::fade(double time) {
    const Ref<DistanceBasedMusicPlayer> player = mPlayer.lock();
    if (!player) {
        mState = STATE_STABLE;
        return;
    }
    // A fade without duration counts as finished, which avoids dividing by zero. Halfway from 0.8
    // to 0 the volume is 0.4.
    const double part = mFadeTime > 0 ? std::min(1.0, (time - mFadeStart) / mFadeTime) : 1.0;
    const double volume = mStartVolume + (mEndVolume - mStartVolume) * part;
    player->setVolume(volume);
    // The exact comparison works because each fade has 0 at one end, so a part of 1 yields the end
    // volume without rounding error.
    if (volume != mEndVolume) {
        return;
    }
    if (mState == STATE_FADE_OUT) {
        player->Play(mCurrentTrack);
        startFade(STATE_FADE_IN, 0, mVolumeBefore, FADE_IN_TIME, time);
    } else {
        mState = STATE_STABLE;
    }
}

}  // namespace tl
