#pragma once

#include <string>

#include "base/Ref.h"

namespace tl {

class SoundConfig;
class SomaSound;

/// The sound manager: plays the registered sound of a `SoundConfig` on grouped, prioritised channels.
class Soma final : public virtual Object {
public:
    static const Ref<Soma>& GetInstance();

    /// Plays the sound of the configuration, loading it first when needed.
    void PlaySound(const Ref<SoundConfig>& config);
    /// The registered sound of the configuration, looked up by its path, or null.
    Ref<SomaSound> GetSound(const Ref<SoundConfig>& config);
    /// The registered sound whose audio is that resource, or null.
    Ref<SomaSound> GetSoundByResourceId(const std::string& resourceId);
    /// Unloads the audio resource of every registered sound.
    void UnloadAllResources();
};

}  // namespace tl
