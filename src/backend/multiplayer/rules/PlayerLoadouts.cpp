#include "backend/multiplayer/rules/PlayerLoadouts.h"

#include "backend/store/CatalogPrices.h"
#include "backend/store/LobbyStore.h"
#include "backend/store/PlacedItemList.h"
#include "base/Numbers.h"

namespace tl::backend {
namespace {

constexpr const char* CHASSIS_FIELD = "a";
constexpr const char* CHASSIS_SKIN_FIELD = "as";

int32_t UniqueIdIn(const CatalogPrices& catalogues, const char* catalogue, const std::string& id) {
    const auto& items = catalogues.Catalogue(catalogue);
    const auto found = items.find(id);
    return found == items.end() ? 0 : found->second.uniqueId;
}

}  // namespace

PlayerLoadout PlayerLoadouts::Of(const CreationRow& robot, const CatalogPrices& catalogues) {
    PlayerLoadout loadout;
    loadout.robotId = robot.id;
    loadout.bodyUniqueId = UniqueIdIn(catalogues, BODIES, robot.fields.getText(CHASSIS_FIELD));
    loadout.bodySkinUniqueId =
        robot.fields.containsKey(CHASSIS_SKIN_FIELD) ? robot.fields.getInt(CHASSIS_SKIN_FIELD) : -1;
    const std::optional<std::vector<PlacedItem>> items = PlacedItemList::OfCreation(robot);
    if (!items) {
        return loadout;
    }
    for (const PlacedItem& item : *items) {
        if (const int32_t weapon = UniqueIdIn(catalogues, WEAPONS, item.catalogId); weapon != 0) {
            loadout.weaponUniqueId = weapon;
            loadout.weaponSkinUniqueId = item.skinId;
            break;
        }
    }
    return loadout;
}

}  // namespace tl::backend
