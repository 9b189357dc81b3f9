/*
 * Keeps a set of picked-up crystals keyed by season, game mode and cell, filled both by local
 * pickups and by server replies, and answers whether a given crystal can still be taken. The
 * season is read afresh at each call, so after a season change the old entries stop matching
 * without being erased.
 */
#include "client/online/models/progress/ArcaneCrystalsModel.h"

#include <string_view>

#include "client/managers/seasons/SeasonManager.h"
#include "protocol/WireValue.h"

namespace tl {

namespace {

constexpr std::string_view KEY_CRYSTALS_PICKED_UP = "otc";
constexpr std::string_view KEY_GAME_MODE = "gm";
constexpr std::string_view KEY_X = "x";
constexpr std::string_view KEY_Y = "y";
constexpr std::string_view KEY_Z = "z";

}  // namespace

ArcaneCrystalsModel::ArcaneCrystalsModel() : SpawnListeners(New<CustomSignal<>>()) {}

int32_t ArcaneCrystalsModel::CurrentCrystalSeason() {
    return SeasonManager::GetInstance()->GetCurrentCrystalSeason();
}

bool ArcaneCrystalsModel::IsCrystalAvailible(int32_t gameMode, int32_t x, int32_t y, int32_t z) const {
    return !mPickedUp.contains({CurrentCrystalSeason(), gameMode, x, y, z});
}

void ArcaneCrystalsModel::PickupCrystal(int32_t gameMode, int32_t x, int32_t y, int32_t z) {
    mPickedUp.insert({CurrentCrystalSeason(), gameMode, x, y, z});
}

// Adds to the set without clearing it first, so earlier pickups stay and a crystal already present
// changes nothing.
void ArcaneCrystalsModel::FillWith(const WireObject& reply) {
    for (const WireValue& element : reply.getArray(KEY_CRYSTALS_PICKED_UP)) {
        const WireObject& crystal = element.asObject();
        PickupCrystal(crystal.getInt(KEY_GAME_MODE), crystal.getInt(KEY_X), crystal.getInt(KEY_Y),
                      crystal.getInt(KEY_Z));
    }
}

void ArcaneCrystalsModel::SpawnCrystals() {
    if (!SpawnListeners->isEmpty()) {
        SpawnListeners->dispatch();
    }
}

void ArcaneCrystalsModel::Clean() {
    mPickedUp.clear();
    SpawnListeners->clean();
}

}  // namespace tl
