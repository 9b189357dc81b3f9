#pragma once

#include "base/Ref.h"

namespace tl {

class SoundConfig;

/// The positional sounds heard from the main camera.
class Sound3DHandler final : public virtual Object {
public:
    static const Ref<Sound3DHandler>& GetInstance();
    /// Disposes every positional sound and clears the mute state.
    void Clean();
    /// Plays a sound at an owner's place, heard within the default radius.
    void PlaySound(const Ref<SoundConfig>& config, const Ref<Object>& owner, bool loop = false);
};

}  // namespace tl
