/*
 * Plays a music track and fades it out while a positioned sound is loud enough at the listener.
 * Requests are grouped by track path, and each Update finds the loudest one, moves its sound there
 * and chooses a target volume of 0 or 1 for the music. A tween then drives the volume through the
 * named property. Play, Stop and Clean drop a running fade and reset the target to 1.
 */
#include "client/managers/sound/DistanceBasedMusicPlayer.h"

#include <algorithm>
#include <cmath>

#include "client/managers/sound/DistanceBasedMusicRequest.h"
#include "client/managers/sound/Sound3D.h"
#include "client/managers/sound/Sound3DHandler.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/managers/sound/SoundPlayer.h"
#include "client/utils/tween/PropertyTweens.h"

namespace tl {
namespace {

// The fade addresses the volume by this name, so both property accessors must accept it.
constexpr std::string_view MUSIC_VOLUME_PROPERTY = "volume";

// The pointer leads into the sound's configuration and is valid only while that path exists; null
// means the request cannot be filed.
const std::string* TrackPathOfRequest(const Ref<DistanceBasedMusicRequest>& request) {
    if (!request || !request->pSound3D || !request->pSound3D->soundConfig()) {
        return nullptr;
    }
    return &request->pSound3D->soundConfig()->pPath;
}

}  // namespace

DistanceBasedMusicPlayer::DistanceBasedMusicPlayer() : mTrackPlayer(New<SoundPlayer>(true)) {}

// Duplicates are kept, so a request registered twice must be unregistered twice.
void DistanceBasedMusicPlayer::Register(const Ref<DistanceBasedMusicRequest>& request) {
    if (const std::string* path = TrackPathOfRequest(request)) {
        mRequests[*path].push_back(request);
    }
}

void DistanceBasedMusicPlayer::Unregister(const Ref<DistanceBasedMusicRequest>& request) {
    const std::string* path = TrackPathOfRequest(request);
    if (!path) {
        return;
    }
    // The list is found through the request's present path, so that path must be the same as at
    // registration.
    auto list = mRequests.find(*path);
    if (list == mRequests.end()) {
        return;
    }
    auto found = std::find(list->second.begin(), list->second.end(), request);
    if (found != list->second.end()) {
        list->second.erase(found);
    }
}

void DistanceBasedMusicPlayer::Clean() {
    mRequests.clear();
    mExpectedVolume = 1;
    CancelFade();
}

void DistanceBasedMusicPlayer::Play(const Ref<SoundConfig>& music) {
    mTrackPlayer->Play(music);
    mExpectedVolume = 1;
    CancelFade();
}

void DistanceBasedMusicPlayer::Stop() {
    mTrackPlayer->Stop();
    mExpectedVolume = 1;
    CancelFade();
}

double DistanceBasedMusicPlayer::volume() const {
    return mTrackPlayer->volume();
}

void DistanceBasedMusicPlayer::setVolume(double value) {
    mTrackPlayer->setVolume(value);
}

double DistanceBasedMusicPlayer::getNumberProperty(std::string_view name) const {
    return name == MUSIC_VOLUME_PROPERTY ? volume() : std::nan("");
}

bool DistanceBasedMusicPlayer::setNumberProperty(std::string_view name, double value) {
    if (name != MUSIC_VOLUME_PROPERTY) {
        return false;
    }
    setVolume(value);
    return true;
}

void DistanceBasedMusicPlayer::Update(double time, double deltaTime) {
    if (!Sound3DHandler::GetInstance()->listener()) {
        return;
    }
    Ref<DistanceBasedMusicPlayer> self(this);
    Ref<DistanceBasedMusicRequest> best;
    double bestVolume = 0;
    for (const auto& [path, requests] : mRequests) {
        for (const auto& request : requests) {
            const Ref<Sound3D>& sound = request->pSound3D;
            if (!sound) {
                continue;
            }
            double heard = sound->GetVolumeBasedOn(request->x, request->y, request->z);
            // Strictly greater: inaudible requests at 0 never win, and of two equally loud ones
            // the first met stays.
            if (heard > bestVolume) {
                bestVolume = heard;
                best = request;
                // Requests may share one sound, so it takes the position of the better request
                // before its volume and pan are calculated.
                sound->pX = request->x;
                sound->pY = request->y;
                sound->pZ = request->z;
            }
        }
    }
    double expected = 1;
    if (best) {
        Ref<Sound3D> sound = best->pSound3D;
        sound->CalculateVolumeAndPan();
        if (sound->HasVolumeFailedToPlay()) {
            sound->Play(sound->soundConfig(), true);
        }
        // Ducking needs a sound that really has a channel; being near a silent source leaves the
        // music up.
        if (sound->pChannel() && sound->calculatedVolume() > DUCK_THRESHOLD) {
            expected = 0;
        }
    }
    // The target is compared, not the current volume, so a fade under way is not restarted each
    // frame.
    if (expected == mExpectedVolume) {
        return;
    }
    mExpectedVolume = expected;
    CancelFade();
    // A volume of -1 is no usable starting point, so the fade then begins at full volume.
    const double from = volume() == -1 ? 1 : volume();
    Ref<TweenProperty> fade = TweenProperty::Create()->SetProperty(MUSIC_VOLUME_PROPERTY);
    mFade = fade->Tween(self, from, expected, FADE_DURATION_MS, &Easing::Linear.Lerp, FADE_DELAY_MS);
    mFade->Start();
}

void DistanceBasedMusicPlayer::CancelFade() {
    // The member is cleared before the tween is disposed, so a nested call finds no fade to
    // dispose again.
    if (Ref<TweenBase> fade = std::move(mFade)) {
        mFade = nullptr;
        fade->Dispose();
    }
}

}  // namespace tl
