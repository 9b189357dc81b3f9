/*
 * Builds the sound configs and hands them out by name, path or short id. The entries of
 * SoundTable.inc are expanded twice here, first into the fields of one table and then into the
 * accessors that read them, so a new entry needs no other code here. Both stores are made on first
 * use and never destroyed, which keeps the returned references valid until the program ends.
 */
#include "client/managers/sound/SoundConfig.h"

#include <unordered_map>
#include <utility>

#include "client/managers/sound/Soma.h"

namespace tl {
namespace {

// Every named sound, made together on first use so that the declaration order decides shared paths.
struct NamedSoundTable {
#define TL_SOUND(name, path, group, priority, maxInstances)                                                            \
    Ref<SoundConfig> name = New<SoundConfig>(path, group, priority, maxInstances);
#include "client/managers/sound/SoundTable.inc"
#undef TL_SOUND
};

const NamedSoundTable& NamedSounds() {
    static auto* table = new NamedSoundTable();
    return *table;
}

std::unordered_map<std::string, Ref<SoundConfig>>& ConfigsMadeAtRunTime() {
    static auto* configs = new std::unordered_map<std::string, Ref<SoundConfig>>();
    return *configs;
}

}  // namespace

#define TL_SOUND(name, path, group, priority, maxInstances)                                                            \
    const Ref<SoundConfig>& SoundConfig::name() {                                                                      \
        return NamedSounds().name;                                                                                     \
    }
#include "client/managers/sound/SoundTable.inc"
#undef TL_SOUND

SoundConfig::SoundConfig(std::string path, int32_t group, int32_t priority, int32_t maxInstances)
    : pPath(std::move(path)), pGroup(group), pPriority(priority), pMaxInstances(maxInstances) {}

void SoundConfig::OnConstructed() {
    Soma::GetInstance()->RegisterConfig(Ref<SoundConfig>(this));
}

void SoundConfig::EnsureNamedSounds() {
    NamedSounds();
}

Ref<SoundConfig> SoundConfig::GetFrom(const std::string& path, int32_t priority, int32_t maxInstances, int32_t group) {
    EnsureNamedSounds();
    auto& configs = ConfigsMadeAtRunTime();
    // Only the path is the key: after GetFrom("a", 1, 2), a call GetFrom("a", 5, 9) returns the
    // first config, with priority 1 and maximum 2. Named sounds are not looked up here.
    auto found = configs.find(path);
    if (found != configs.end()) {
        return found->second;
    }
    Ref<SoundConfig> config = New<SoundConfig>(path, group, priority, maxInstances);
    configs.emplace(path, config);
    return config;
}

Ref<SoundConfig> SoundConfig::GetFromId(const std::string& id) {
    // Holds accessor functions instead of configs, so building the map or missing an id makes no
    // named sound.
    static const std::unordered_map<std::string, const Ref<SoundConfig>& (*)()> byShortId = {
        {"default_button_click", &SoundConfig::DEFAULT_BUTTON_CLICK},
        {"default_back_button_click", &SoundConfig::DEFAULT_BACK_BUTTON_CLICK},
        {"stars_twinkle", &SoundConfig::STARS_TWINKLE},
    };
    auto found = byShortId.find(id);
    return found == byShortId.end() ? nullptr : found->second();
}

}  // namespace tl
