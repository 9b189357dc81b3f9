/*
 * Hands the stored music to the shared music player and finishes in the same call; without a
 * player or a music it only finishes.
 */
#include "client/managers/sound/ProcessPlayMusic.h"

#include <utility>

#include "client/app/GlobalData.h"
#include "client/managers/sound/DistanceBasedMusicPlayer.h"
#include "client/managers/sound/SoundConfig.h"

namespace tl {

ProcessPlayMusic::ProcessPlayMusic(Ref<SoundConfig> music) : mMusic(std::move(music)) {}

void ProcessPlayMusic::onExecute() {
    if (const Ref<DistanceBasedMusicPlayer>& player = GlobalData::GetInstance()->pMusicPlayer; player && mMusic) {
        player->Play(mMusic);
    }
    Finish();
}

}  // namespace tl
