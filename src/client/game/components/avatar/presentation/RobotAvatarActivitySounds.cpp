/*
 * Keeps a table of sounds per expression and hands out a random one on request. Init fills the
 * table from the name patterns; GetSound then draws from it and holds the sound it returned last
 * out of the next draw. The table is static and shared, so this rotation runs over all robots
 * together. GetSoundFromVoice builds its sound name directly and does not touch the table.
 */
#include "client/game/components/avatar/presentation/RobotAvatarActivitySounds.h"

#include <fmt/format.h>

#include "base/Random.h"
#include "client/managers/sound/SoundConfig.h"

namespace tl {

namespace {

constexpr int32_t VOICE_PRIORITY = 7;
constexpr int32_t VOICE_INSTANCES = 8;
constexpr int32_t NAMED_VOICE_INSTANCES = 1;
constexpr int32_t NAMED_VOICE_VARIANTS = 3;

// The pattern takes one number, running from 1 to count: the first family gives voice_chat_01 to
// voice_chat_06.
struct VoiceFamily {
    const char* pattern;
    int32_t count;
};

/// The voices of each expression, in expression order.
constexpr VoiceFamily VOICE_FAMILIES[RobotAvatarActivitySounds::EXPRESSIONS] = {
    {"sound.voices.voice_chat_{:02}", 6},  {"sound.voices.voice_amaze_{:02}", 2},
    {"sound.voices.voice_laugh_{:02}", 6}, {"sound.voices.voice_cheering_{:02}", 4},
    {"sound.battle_tutorial.quack_{}", 4},
};

}  // namespace

std::array<RobotAvatarActivitySounds::Voices, RobotAvatarActivitySounds::EXPRESSIONS>&
RobotAvatarActivitySounds::table() {
    static std::array<Voices, EXPRESSIONS> voices;
    return voices;
}

bool& RobotAvatarActivitySounds::initialized() {
    static bool done = false;
    return done;
}

void RobotAvatarActivitySounds::Init() {
    if (initialized()) {
        return;
    }
    initialized() = true;
    for (int32_t expression = 0; expression < EXPRESSIONS; ++expression) {
        const VoiceFamily& family = VOICE_FAMILIES[expression];
        Voices& voices = table()[static_cast<size_t>(expression)];
        for (int32_t index = 1; index <= family.count; ++index) {
            // The pattern comes from a table, so it needs fmt::runtime, and a bad placeholder
            // would throw only when Init runs.
            voices.sounds.push_back(SoundConfig::GetFrom(fmt::format(fmt::runtime(family.pattern), index),
                                                         VOICE_PRIORITY, VOICE_INSTANCES));
        }
    }
}

Ref<SoundConfig> RobotAvatarActivitySounds::GetSound(int32_t expression) {
    if (expression < 0 || expression >= EXPRESSIONS) {
        return nullptr;
    }
    Voices& voices = table()[static_cast<size_t>(expression)];
    if (voices.sounds.empty()) {
        return voices.last;
    }
    const auto index = static_cast<size_t>(RandomCustom::Integer(static_cast<int32_t>(voices.sounds.size())));
    Ref<SoundConfig> picked = voices.sounds[index];
    // A lone sound has nothing to alternate with and stays in the list. With two, the draws
    // alternate: the first leaves one in the list, and from then on each draw swaps it with last.
    if (voices.sounds.size() + (voices.last ? 1 : 0) < 2) {
        return picked;
    }
    // The sound played last sits out one pick, so that no voice plays twice in a row.
    voices.sounds.erase(voices.sounds.begin() + static_cast<std::ptrdiff_t>(index));
    if (voices.last) {
        voices.sounds.push_back(voices.last);
    }
    voices.last = picked;
    return picked;
}

Ref<SoundConfig> RobotAvatarActivitySounds::GetSoundFromVoice(const std::string& voice) {
    const auto variant = static_cast<int32_t>(RandomCustom::NumberBetween(1, NAMED_VOICE_VARIANTS));
    return SoundConfig::GetFrom(fmt::format("sound.voices.voice_type_{}_{}", voice, variant), VOICE_PRIORITY,
                                NAMED_VOICE_INSTANCES);
}

}  // namespace tl
