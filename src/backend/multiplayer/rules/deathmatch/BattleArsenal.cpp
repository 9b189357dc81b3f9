/*
 * Gathers battle figures from catalogue entries that refer to one another. A weapon is found by
 * its unique id, its skin by the weapon's id and the bullet by the skin's "BulletId"; passive
 * skills are summed into a shield and a list of rings. Nothing is kept between calls, and entries
 * that are not found leave the defaults of WeaponStats or SkillStats in place.
 */
#include "backend/multiplayer/rules/deathmatch/BattleArsenal.h"

#include <algorithm>
#include <string>

#include "backend/store/CatalogPrices.h"
#include "base/Numbers.h"

namespace tl::backend {
namespace {

constexpr const char* WEAPONS = "carWeapons";
constexpr const char* WEAPON_SKINS = "carWeaponSkins";
constexpr const char* BULLETS = "bullets";
constexpr const char* SKILLS = "carPassiveSkills";
constexpr int32_t SKILL_SHIELD_SMALL = 2;
constexpr int32_t SKILL_SHIELD_BIG = 3;
constexpr int32_t SKILL_CIRCLE_OF_DAMAGE = 4;
constexpr int32_t SKILL_CIRCLE_OF_VIRUS = 9;
constexpr int32_t SKILL_PROPERTIES = 4;
/// The client's catalogue divides a ring's published distance by a cell of 16 units.
constexpr double CELL_UNITS = 16;
constexpr double RING_REACH_FACTOR = 32;

/// The skin shown: the one of that unique id under the weapon, else the weapon's default skin.
const CatalogPrice* SkinOf(const CatalogPrices& catalogues, int32_t weaponUniqueId, int32_t skinUniqueId) {
    const CatalogPrice* fallback = nullptr;
    for (const auto& [id, skin] : catalogues.Catalogue(WEAPON_SKINS)) {
        if (ToInt32(skin.number("ParentUniqueId")) != weaponUniqueId) {
            continue;
        }
        if (skin.uniqueId == skinUniqueId) {
            return &skin;
        }
        // The weapon's first skin stands in until a default one turns up; of several defaults the
        // last wins. The result is null only when the weapon has no skin at all.
        if (skin.number("IsDefault") != 0 || !fallback) {
            fallback = &skin;
        }
    }
    return fallback;
}

/// A skill's free property ("shield_amount" ...) by name; 0 when it has none.
double SkillProperty(const CatalogPrice& skill, const std::string& name) {
    for (int32_t index = 1; index <= SKILL_PROPERTIES; ++index) {
        // Name and value sit in paired columns, such as "Property_1" and "Property_1_Value"; the
        // first matching name wins.
        const std::string key = "Property_" + std::to_string(index);
        if (skill.text(key) == name) {
            return skill.number(key + "_Value");
        }
    }
    return 0;
}

}  // namespace

WeaponStats BattleArsenal::Weapon(const CatalogPrices& catalogues, int32_t weaponUniqueId, int32_t skinUniqueId) {
    WeaponStats stats;
    const auto weapon = catalogues.FindByUniqueId(WEAPONS, weaponUniqueId);
    // The stats returned here keep type -1, so known() and ranged() are false and
    // BattleCombat::Fire refuses the weapon.
    if (weaponUniqueId == 0 || !weapon) {
        return stats;
    }
    const CatalogPrice& item = *weapon->second;
    stats.uniqueId = weaponUniqueId;
    stats.type = ToInt32(item.number("Type"));
    stats.targetingMode = ToInt32(item.number("TargetingMode"));
    stats.fireRateMs = ToInt32(item.number("FireRate"));
    stats.clipSize = ToInt32(item.number("ClipSize"));
    stats.reloadMs = ToInt32(item.number("ReloadTime"));
    stats.damage = ToInt32(item.number("Damage"));
    stats.bulletSpeed = item.number("BulletSpeed");
    if (const CatalogPrice* skin = SkinOf(catalogues, weaponUniqueId, skinUniqueId)) {
        stats.skinUniqueId = skin->uniqueId;
        const auto& bullets = catalogues.Catalogue(BULLETS);
        // Without a skin or its bullet the timeout stays 0, and range() with it.
        if (const auto bullet = bullets.find(skin->text("BulletId")); bullet != bullets.end()) {
            stats.bulletTimeoutMs = ToInt32(bullet->second.number("Timeout"));
            stats.bulletCollisionSize = bullet->second.number("CollisionSize");
        }
    }
    return stats;
}

SkillStats BattleArsenal::Skills(const CatalogPrices& catalogues, const std::vector<int32_t>& skillUniqueIds) {
    SkillStats stats;
    for (int32_t uniqueId : skillUniqueIds) {
        // An id of 0 or one that the catalogue lacks adds nothing; the other skills still count.
        const auto found = uniqueId != 0 ? catalogues.FindByUniqueId(SKILLS, uniqueId) : std::nullopt;
        if (!found) {
            continue;
        }
        const CatalogPrice& skill = *found->second;
        const int32_t type = ToInt32(skill.number("Type"));
        if (type == SKILL_SHIELD_SMALL || type == SKILL_SHIELD_BIG) {
            const double stacks = SkillProperty(skill, "max_stacks");
            const int32_t amount = ToInt32(SkillProperty(skill, "shield_amount"));
            // Shields add up, while the step is the largest single amount. An amount of 50 with 3
            // stacks and one of 20 without "max_stacks" give a maxShield of 170 and a shieldStep
            // of 50.
            stats.maxShield += ToInt32(amount * (stacks > 0 ? stacks : 1));
            stats.shieldStep = std::max(stats.shieldStep, amount);
        } else if (type == SKILL_CIRCLE_OF_DAMAGE || type == SKILL_CIRCLE_OF_VIRUS) {
            // The distance becomes a whole number of cells before it is squared: a "min_distance"
            // of 48 gives 3, and 3 * 3 * 32 = 288 is the squared reach, about 17 units.
            const double size = static_cast<double>(ToInt32(SkillProperty(skill, "min_distance") / CELL_UNITS));
            stats.rings.push_back(RingSkill{size * size * RING_REACH_FACTOR, ToInt32(SkillProperty(skill, "damage"))});
        }
    }
    return stats;
}

}  // namespace tl::backend
