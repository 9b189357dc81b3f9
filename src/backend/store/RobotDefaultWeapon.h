#pragma once

#include <optional>

#include "backend/store/PlacedItemList.h"

namespace tl::backend {

class CatalogPrices;

/// The weapon that a robot without one carries where the game asks for the default weapon (a battle's robot):
/// the first weapon skin of "initialUserInventorySkin", which every account holds, on top of the body's highest
/// column, where the game itself puts a first weapon. The stored robot is not changed.
class RobotDefaultWeapon final {
public:
    static constexpr const char* SKINS_PARAMETER = "initialUserInventorySkin";
    static constexpr const char* WEAPON_SKINS = "carWeaponSkins";
    static constexpr const char* WEAPONS = "carWeapons";
    static constexpr int32_t FACE_TOP = 32;

    /// The weapon to mount on a robot that carries none; none when it carries one, when its weapons do not read
    /// or when the pack names no starter weapon skin.
    static std::optional<PlacedItem> For(const CreationRow& robot, const CatalogPrices& catalogues);
};

}  // namespace tl::backend
