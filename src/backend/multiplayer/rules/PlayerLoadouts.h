#pragma once

#include "backend/multiplayer/rules/RoomPlayer.h"

namespace tl::backend {

class CatalogPrices;
struct CreationRow;

/// Reads what a player fights with from the lobby's stored robot: its chassis and skin, and the first weapon placed
/// on it with that weapon's skin; in a room that arms robots, a robot without a weapon fights with the starter
/// weapon. The rules then fit out health and shield.
class PlayerLoadouts final {
public:
    static constexpr const char* WEAPONS = "carWeapons";
    static constexpr const char* BODIES = "carBodies";

    static PlayerLoadout Of(const CreationRow& robot, const CatalogPrices& catalogues, bool armed);
};

}  // namespace tl::backend
