#include "client/managers/sound/DistanceBasedMusicPlayer.h"

#include "base/NotBuiltYet.h"

namespace tl {

void DistanceBasedMusicPlayer::Update(double time, double deltaTime) {
    NotBuiltYet("music player");
}

}  // namespace tl
