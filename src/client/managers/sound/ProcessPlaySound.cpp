/*
 * Starts the sound through Soma at the sound's own volume (-1) and finishes at once, whether or
 * not a channel started.
 */
#include "client/managers/sound/ProcessPlaySound.h"

#include <utility>

#include "client/managers/sound/Soma.h"
#include "client/managers/sound/SoundConfig.h"

namespace tl {

ProcessPlaySound::ProcessPlaySound(Ref<SoundConfig> config, bool loop) : mConfig(std::move(config)), mLoop(loop) {}

void ProcessPlaySound::onExecute() {
    Soma::GetInstance()->PlaySound(mConfig, 0, -1, 0, mLoop ? Soma::LOOP_FOREVER : 0);
    Finish();
}

}  // namespace tl
