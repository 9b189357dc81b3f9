#include "backend/store/RobotDefaultWeapon.h"

#include <string>

#include "backend/store/CatalogPrices.h"
#include "backend/store/LobbyStore.h"
#include "backend/store/RobotBodyTop.h"
#include "base/Text.h"

namespace tl::backend {
namespace {

constexpr const char* PARENT_UNIQUE_ID = "ParentUniqueId";

/// The first skin of the starter list that dresses a weapon of the catalogue, as an unmounted item.
std::optional<PlacedItem> StarterWeapon(const CatalogPrices& catalogues) {
    const auto& skins = catalogues.Catalogue(RobotDefaultWeapon::WEAPON_SKINS);
    for (const std::string& id : Text::Split(catalogues.Parameter(RobotDefaultWeapon::SKINS_PARAMETER), ";")) {
        const auto skin = skins.find(id);
        if (skin == skins.end()) {
            continue;
        }
        const auto parent = static_cast<int32_t>(skin->second.number(PARENT_UNIQUE_ID));
        if (const auto weapon = catalogues.FindByUniqueId(RobotDefaultWeapon::WEAPONS, parent)) {
            PlacedItem item;
            item.catalogId = weapon->first;
            item.uniqueId = weapon->second->uniqueId;
            item.skinId = skin->second.uniqueId;
            return item;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<PlacedItem> RobotDefaultWeapon::For(const CreationRow& robot, const CatalogPrices& catalogues) {
    const std::optional<std::vector<PlacedItem>> weapons = PlacedItemList::OfCreation(robot);
    if (!weapons || !weapons->empty()) {
        return std::nullopt;
    }
    std::optional<PlacedItem> weapon = StarterWeapon(catalogues);
    if (!weapon) {
        return std::nullopt;
    }
    // The empty cell above the highest column; an unreadable body is shown empty, so the weapon stands at its floor.
    const GridCell top = RobotBodyTop::HighestCell(robot.chunk, robot.chunkVersion).value_or(GridCell{});
    weapon->face = FACE_TOP;
    weapon->cell = {top[0], top[1] + 1, top[2]};
    weapon->cells = {weapon->cell};
    return weapon;
}

}  // namespace tl::backend
