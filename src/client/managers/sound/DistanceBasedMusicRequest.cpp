/*
 * Ties a music source to two shared services for as long as it lives. OnConstructed obtains the
 * positional sound first and then registers with the music player; Dispose leaves the player
 * before it gives up the sound.
 */
#include "client/managers/sound/DistanceBasedMusicRequest.h"

#include <utility>

#include "base/Numbers.h"
#include "client/app/GlobalData.h"
#include "client/managers/sound/DistanceBasedMusicPlayer.h"
#include "client/managers/sound/Sound3DHandler.h"

namespace tl {

DistanceBasedMusicRequest::DistanceBasedMusicRequest(Ref<SoundConfig> music, double x, double y, double z,
                                                     double radius)
    : x(ToInt32(x)), y(ToInt32(y)), z(ToInt32(z)), mMusic(std::move(music)), mRealX(x), mRealY(y), mRealZ(z),
      mRadius(radius) {}

void DistanceBasedMusicRequest::OnConstructed() {
    Ref<DistanceBasedMusicRequest> self(this);
    pSound3D = Sound3DHandler::GetInstance()->GetOrPlay(self, mMusic, true, mRealX, mRealY, mRealZ, mRadius);
    GlobalData::GetInstance()->pMusicPlayer->Register(self);
}

void DistanceBasedMusicRequest::Dispose() {
    Ref<DistanceBasedMusicRequest> self(this);
    GlobalData::GetInstance()->pMusicPlayer->Unregister(self);
    // The member is emptied first because giving up the last ownership disposes the Sound3D and
    // returns it to its pool.
    if (Ref<Sound3D> sound = std::move(pSound3D)) {
        pSound3D = nullptr;
        sound->UnregisterOwner(self);
    }
    mMusic = nullptr;
}

}  // namespace tl
