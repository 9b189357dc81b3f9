#pragma once

#include "base/Ref.h"

namespace tl {

class SoundConfig;

/// The mining bots' voices: a cheerful chatter now and then, and a cry when their owner is blasted.
class MiningBotSounds final {
public:
    /// One of the four chatters, drawn at random.
    static const Ref<SoundConfig>& GetGenericSound();
    /// One of the two cries, drawn at random.
    static const Ref<SoundConfig>& GetDeathSound();
};

}  // namespace tl
