#include "client/managers/sound/SomaSound.h"

#include "base/NotBuiltYet.h"

namespace tl {

void SomaSound::Unload() {
    NotBuiltYet("sound playback");
}

}  // namespace tl
