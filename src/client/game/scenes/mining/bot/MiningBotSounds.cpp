/*
 * Picks a random sound config by indexing a fixed table, built on the first call, of the addresses
 * that the SoundConfig accessors return.
 */
#include "client/game/scenes/mining/bot/MiningBotSounds.h"

#include <iterator>

#include "base/Random.h"
#include "client/managers/sound/SoundConfig.h"

namespace tl {

const Ref<SoundConfig>& MiningBotSounds::GetGenericSound() {
    static const Ref<SoundConfig>* const SOUNDS[] = {
        &SoundConfig::MINING_BIT_GENERIC_1(), &SoundConfig::MINING_BIT_GENERIC_2(),
        &SoundConfig::MINING_BIT_GENERIC_3(), &SoundConfig::MINING_BIT_GENERIC_4()};
    // A draw of 0.6 gives 0.6 * 4 = 2.4, cut to index 2; a draw below 1 keeps the index inside the
    // table.
    return *SOUNDS[static_cast<size_t>(RandomCustom::Fraction() * std::size(SOUNDS))];
}

const Ref<SoundConfig>& MiningBotSounds::GetDeathSound() {
    static const Ref<SoundConfig>* const SOUNDS[] = {&SoundConfig::MINING_BIT_DEATH_1(),
                                                     &SoundConfig::MINING_BIT_DEATH_2()};
    return *SOUNDS[static_cast<size_t>(RandomCustom::Fraction() * std::size(SOUNDS))];
}

}  // namespace tl
