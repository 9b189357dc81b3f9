#include "client/managers/sound/Sound3DHandler.h"

#include "base/NotBuiltYet.h"

namespace tl {

const Ref<Sound3DHandler>& Sound3DHandler::GetInstance() {
    static auto* instance = new Ref<Sound3DHandler>(New<Sound3DHandler>());
    return *instance;
}

void Sound3DHandler::Clean() {
    NotBuiltYet("positional sound");
}

void Sound3DHandler::PlaySound(const Ref<SoundConfig>& config, const Ref<Object>& owner, bool loop) {
    NotBuiltYet("positional sound");
}

}  // namespace tl
