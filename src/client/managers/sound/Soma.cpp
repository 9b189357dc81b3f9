#include "client/managers/sound/Soma.h"

#include "base/NotBuiltYet.h"

namespace tl {

const Ref<Soma>& Soma::GetInstance() {
    static const Ref<Soma> instance = New<Soma>();
    return instance;
}

void Soma::PlaySound(const Ref<SoundConfig>& /*config*/) {
    NotBuiltYet("sound playback");
}

Ref<SomaSound> Soma::GetSound(const Ref<SoundConfig>& /*config*/) {
    NotBuiltYet("sound table");
    return nullptr;
}

Ref<SomaSound> Soma::GetSoundByResourceId(const std::string& /*resourceId*/) {
    NotBuiltYet("sound table");
    return nullptr;
}

void Soma::UnloadAllResources() {
    NotBuiltYet("sound playback");
}

}  // namespace tl
