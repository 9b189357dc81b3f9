#pragma once

#include <cstdint>
#include <set>
#include <tuple>

#include "base/CustomSignal.h"

namespace tl {

class WireObject;

/// The crystals the player has picked up in the current crystal season, by game mode and cell, and the signal
/// that lets world items spawn their drops when a game room starts.
class ArcaneCrystalsModel final : public virtual Object {
public:
    ArcaneCrystalsModel();

    Ref<CustomSignal<>> SpawnListeners;

    bool IsCrystalAvailible(int32_t gameMode, int32_t x, int32_t y, int32_t z) const;
    void PickupCrystal(int32_t gameMode, int32_t x, int32_t y, int32_t z);
    /// Marks the crystals of "otc" as picked up in the current season.
    void FillWith(const WireObject& reply);
    void SpawnCrystals();
    void Clean();

private:
    /// Season, game mode, x, y, z.
    using Crystal = std::tuple<int32_t, int32_t, int32_t, int32_t, int32_t>;

    /// The current season's crystal season id; -1 when none is active.
    static int32_t CurrentCrystalSeason();

    std::set<Crystal> mPickedUp;
};

}  // namespace tl
