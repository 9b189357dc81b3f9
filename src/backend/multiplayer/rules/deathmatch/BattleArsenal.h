#pragma once

#include <cstdint>
#include <vector>

namespace tl::backend {

class CatalogPrices;

/// What a weapon does in battle, from the weapon, its skin and the skin's bullet in the catalogues.
struct WeaponStats {
    // Weapon types of the weapon catalogue that do not shoot projectiles.
    static constexpr int32_t TYPE_FLAME_THROWER = 2;
    static constexpr int32_t TYPE_MELEE = 3;
    static constexpr int32_t TARGETING_HOMING = 2;

    int32_t uniqueId = 0;
    int32_t skinUniqueId = -1;
    int32_t type = -1;
    int32_t targetingMode = 0;
    int32_t fireRateMs = 0;
    /// Shots a clip; -1 when every shot reloads.
    int32_t clipSize = -1;
    int32_t reloadMs = 0;
    int32_t damage = 0;
    /// World units a second.
    double bulletSpeed = 0;
    int32_t bulletTimeoutMs = 0;
    double bulletCollisionSize = 0;

    bool known() const { return type >= 0; }
    bool ranged() const { return known() && type != TYPE_FLAME_THROWER && type != TYPE_MELEE; }
    bool homing() const { return targetingMode == TARGETING_HOMING; }
    /// How far a shot flies before its bullet times out.
    double range() const { return bulletSpeed * bulletTimeoutMs / 1000; }
};

/// A ring skill around a robot: its damage a second to the enemies within its reach.
struct RingSkill {
    /// The reach in world units, squared: the skill's "min_distance" (already divided by 16 in the client's
    /// catalogue) squared, times 32.
    double reachSquared = 0;
    int32_t damagePerSecond = 0;
};

/// What a robot's passive skills give in battle.
struct SkillStats {
    int32_t maxShield = 0;
    /// What the shield regains a step: the largest amount of one shield skill.
    int32_t shieldStep = 0;
    std::vector<RingSkill> rings;
};

/// The battle's reading of the weapon, bullet and passive-skill catalogues.
class BattleArsenal final {
public:
    static WeaponStats Weapon(const CatalogPrices& catalogues, int32_t weaponUniqueId, int32_t skinUniqueId);
    static SkillStats Skills(const CatalogPrices& catalogues, const std::vector<int32_t>& skillUniqueIds);
};

}  // namespace tl::backend
