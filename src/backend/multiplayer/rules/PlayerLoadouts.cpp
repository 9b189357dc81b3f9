/*
 * Turns a stored robot row into a PlayerLoadout. Chassis, chassis skin and skills come from the
 * row's own fields, the weapon from its list of placed items. Text ids are looked up in the
 * catalogues to get numeric unique ids, with 0 for an id that is not there. The maxima of health
 * and shield are not set here and keep their default of 0.
 */
#include "backend/multiplayer/rules/PlayerLoadouts.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "backend/store/CatalogPrices.h"
#include "backend/store/LobbyStore.h"
#include "backend/store/PlacedItemList.h"
#include "backend/store/RobotDefaultWeapon.h"
#include "base/Numbers.h"

namespace tl::backend {
namespace {

constexpr const char* CHASSIS_FIELD = "a";
constexpr const char* CHASSIS_SKIN_FIELD = "as";
/// The robot's passive skills: their unique ids, one a slot, separated by commas.
constexpr const char* SKILLS_FIELD = "ps";
constexpr char SKILL_SEPARATOR = ',';
/// A robot has a handful of skill slots; a longer list is cut there.
constexpr size_t MAX_SKILLS = 8;

int32_t UniqueIdIn(const CatalogPrices& catalogues, const char* catalogue, const std::string& id) {
    const auto& items = catalogues.Catalogue(catalogue);
    const auto found = items.find(id);
    return found == items.end() ? 0 : found->second.uniqueId;
}

/// The skill ids of the stored list; parts that are not whole numbers are left out.
std::vector<int32_t> SkillsOf(const std::string& list) {
    std::vector<int32_t> skills;
    size_t start = 0;
    while (start <= list.size() && skills.size() < MAX_SKILLS) {
        // After the last separator find gives npos, which min turns into the list's end; end + 1
        // then lies past the size and stops the loop. The list "5,x,7" gives 5 and 7.
        const size_t end = std::min(list.find(SKILL_SEPARATOR, start), list.size());
        const std::string part = list.substr(start, end - start);
        int32_t value = 0;
        const auto [last, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // from_chars is content with a leading number, so the end is compared too: "12a" is
        // dropped, and so is " 12", as it skips no spaces.
        if (error == std::errc() && last == part.data() + part.size() && !part.empty()) {
            skills.push_back(value);
        }
        start = end + 1;
    }
    return skills;
}

}  // namespace

PlayerLoadout PlayerLoadouts::Of(const CreationRow& robot, const CatalogPrices& catalogues, bool armed) {
    PlayerLoadout loadout;
    loadout.robotId = robot.id;
    loadout.bodyUniqueId = UniqueIdIn(catalogues, BODIES, robot.fields.getText(CHASSIS_FIELD));
    loadout.bodySkinUniqueId =
        robot.fields.containsKey(CHASSIS_SKIN_FIELD) ? robot.fields.getInt(CHASSIS_SKIN_FIELD) : -1;
    loadout.passiveSkills = SkillsOf(robot.fields.getText(SKILLS_FIELD));
    const std::optional<std::vector<PlacedItem>> items = PlacedItemList::OfCreation(robot);
    if (!items) {
        return loadout;
    }
    for (const PlacedItem& item : *items) {
        // An item that is not in the weapon catalogue gives 0 and is passed over, so the first
        // real weapon in list order wins.
        if (const int32_t weapon = UniqueIdIn(catalogues, WEAPONS, item.catalogId); weapon != 0) {
            loadout.weaponUniqueId = weapon;
            loadout.weaponSkinUniqueId = item.skinId;
            break;
        }
    }
    // Comes after the search, so a starter weapon returned here replaces whatever the search
    // found.
    if (const std::optional<PlacedItem> starter = armed ? RobotDefaultWeapon::For(robot, catalogues) : std::nullopt) {
        loadout.weaponUniqueId = starter->uniqueId;
        loadout.weaponSkinUniqueId = starter->skinId;
    }
    return loadout;
}

}  // namespace tl::backend
