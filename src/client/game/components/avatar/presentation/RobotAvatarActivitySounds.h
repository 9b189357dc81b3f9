#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/Ref.h"

namespace tl {

class SoundConfig;

/// The voices that robots speak with, per expression, never the same one twice in a row.
class RobotAvatarActivitySounds final {
public:
    static constexpr int32_t EXPRESSION_NONE = -1;
    static constexpr int32_t EXPRESSION_CHAT = 0;
    static constexpr int32_t EXPRESSION_AMAZE = 1;
    static constexpr int32_t EXPRESSION_LAUGH = 2;
    static constexpr int32_t EXPRESSION_CHEER = 3;
    static constexpr int32_t EXPRESSION_QUACK = 4;
    static constexpr int32_t EXPRESSIONS = 5;

    /// Builds the lists once.
    static void Init();
    /// The next voice of an expression; null when it has none.
    static Ref<SoundConfig> GetSound(int32_t expression);
    /// One of the three voices of a named voice type.
    static Ref<SoundConfig> GetSoundFromVoice(const std::string& voice);

private:
    struct Voices {
        std::vector<Ref<SoundConfig>> sounds;
        Ref<SoundConfig> last;
    };
    static std::array<Voices, EXPRESSIONS>& table();
    static bool& initialized();
};

}  // namespace tl
