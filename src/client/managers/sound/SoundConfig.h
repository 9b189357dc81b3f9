#pragma once

#include <cstdint>
#include <string>

#include "base/Ref.h"

namespace tl {

/// One sound of the game: its resource id ("sound." + area + "." + name, or "music." + name), its group, its
/// priority on the channels and how many instances may play at once. Registers itself with `Soma` when made.
class SoundConfig final : public virtual Object {
public:
    static constexpr int32_t GROUP_SOUND = 0;
    static constexpr int32_t GROUP_MUSIC = 1;

    SoundConfig(std::string path, int32_t group, int32_t priority, int32_t maxInstances);
    void OnConstructed() override;

    /// The config that `GetFrom` made earlier for this path, or a new one with these values. Note the order:
    /// priority and maximum come before the group.
    static Ref<SoundConfig> GetFrom(const std::string& path, int32_t priority, int32_t maxInstances,
                                    int32_t group = GROUP_SOUND);
    /// The named sound of a short id of layouts and skins ("default_button_click", ...), or null.
    static Ref<SoundConfig> GetFromId(const std::string& id);
    /// Makes every named sound, in declaration order, so that their paths register before any made at run time.
    static void EnsureNamedSounds();

#define TL_SOUND(name, path, group, priority, maxInstances) static const Ref<SoundConfig>& name();
#include "client/managers/sound/SoundTable.inc"
#undef TL_SOUND

    std::string pPath;
    int32_t pGroup;
    int32_t pPriority;
    int32_t pMaxInstances;
};

}  // namespace tl
