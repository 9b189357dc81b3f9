/*
 * Decides which items the robot editor's selector offers and accepts. One path takes the entries
 * the base class has saved, drops bare weapon and body items and makes sure the robot's current
 * weapon skin and chassis are among them. The other builds a starting list from the robot's parts,
 * or from the player's inventory where the robot has none, and fills the rest with blocks. Both
 * read the weapon through the same skin lookup and reach the robot through a weak reference, so
 * they still give a list once the robot is gone.
 */
#include "client/game/scenes/editors/robot/VehicleCreatorItemSelector.h"

#include <algorithm>

#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/ui/itemselector/BaseItemSelectorItemData.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/weapon/WeaponBase.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/BodySkinsCatalogItemCollection.h"
#include "client/online/catalogs/content/GameBlocksCatalogItemCollection.h"
#include "client/online/catalogs/content/VehicleBodyCatalogItemCollection.h"
#include "client/online/catalogs/content/VehicleWeaponCatalogItemCollection.h"
#include "client/online/catalogs/content/WeaponSkinsCatalogItemCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/InventoryModel.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/MeshSkinCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/content/VehiclePartCatalogItemValueObjects.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"

namespace tl {
namespace {

/// Puts the item in front of the entries unless an entry already holds it.
void PutInFrontWhenMissing(std::vector<Ref<BaseItemSelectorItemData>>& entries, const Ref<Object>& item) {
    // A null item leaves the entries as they are, so callers can pass a lookup's result unchecked.
    if (!item) {
        return;
    }
    const bool present =
        std::ranges::any_of(entries, [&](const Ref<BaseItemSelectorItemData>& entry) { return entry->pData == item; });
    if (!present) {
        entries.insert(entries.begin(), New<BaseItemSelectorItemData>(item));
    }
}

/// The default skin of the first robot weapon the player holds, in catalogue order; null without one.
Ref<Object> FirstOwnedWeaponSkin() {
    const Ref<UserModel>& user = GameModels::pUser;
    if (!user || !user->Inventory) {
        return nullptr;
    }
    std::vector<Ref<VehicleWeaponCatalogItemValueObject>> weapons;
    user->Inventory->GetValueObjectsByCatalog(*CatalogsModel::pVehicleWeaponCatalog, &weapons, 1);
    // Gives the skin and not the weapon itself, matching the saved entries, from which bare weapon
    // items are removed.
    return weapons.empty() ? nullptr : CatalogsModel::pWeaponSkinsCatalog->GetDefaultSkin(*weapons.front());
}

// The first robot body the inventory returns; null without a user, an inventory or a body.
Ref<Object> FirstOwnedRobotBody() {
    const Ref<UserModel>& user = GameModels::pUser;
    if (!user || !user->Inventory) {
        return nullptr;
    }
    std::vector<Ref<VehicleBodyCatalogItemValueObject>> bodies;
    user->Inventory->GetValueObjectsByCatalog(*CatalogsModel::pVehicleBodyCatalog, &bodies, 1);
    return bodies.empty() ? nullptr : Ref<Object>(bodies.front());
}

}  // namespace

// The selector does not keep the robot alive; each use locks the reference and handles null.
VehicleCreatorItemSelector::VehicleCreatorItemSelector(const Ref<RobotAvatar>& robot) : mRobot(robot) {}

// Prefers the weapon mounted on the avatar and turns to the first weapon in the robot's record
// only when none is mounted. A mounted weapon without a record gives null, with no second try.
Ref<WeaponSkinCatalogItemValueObject> VehicleCreatorItemSelector::WeaponSkinOf(const RobotAvatar& robot) {
    Ref<BaseVoxelMeshValueObject> record;
    if (const Ref<WeaponBase> weapon = robot.GetWeapon()) {
        record = weapon->pVO;
    } else if (robot.pRobotVO && robot.pRobotVO->ParsedWeaponData && !robot.pRobotVO->ParsedWeaponData->empty()) {
        record = robot.pRobotVO->ParsedWeaponData->front();
    }
    // The catalogue id is optional and is dereferenced below, so it has to be checked first.
    if (!record || !record->CatalogId) {
        return nullptr;
    }
    return As<WeaponSkinCatalogItemValueObject>(
        CatalogsModel::pWeaponSkinsCatalog->GetSkinForItem(*record->CatalogId, record->MeshSkinId));
}

// No saved list is passed on as such, while an empty one still receives the robot's parts.
std::optional<std::vector<Ref<BaseItemSelectorItemData>>> VehicleCreatorItemSelector::savedValues() const {
    std::optional<std::vector<Ref<BaseItemSelectorItemData>>> entries = EditorBaseItemSelector::savedValues();
    if (!entries) {
        return entries;
    }
    // Robot parts are offered by their skins alone.
    std::erase_if(*entries, [](const Ref<BaseItemSelectorItemData>& entry) {
        return As<VehicleWeaponCatalogItemValueObject>(entry->pData) ||
               As<VehicleBodyCatalogItemValueObject>(entry->pData);
    });
    // Runs after the removal above, so that the robot's own parts cannot be filtered out again.
    if (const Ref<RobotAvatar> robot = mRobot.lock()) {
        // Each insertion goes to the front, so the chassis ends up first: [a, b] becomes [weapon,
        // a, b], then [chassis, weapon, a, b]. A part already listed keeps its place.
        PutInFrontWhenMissing(*entries, WeaponSkinOf(*robot));
        PutInFrontWhenMissing(*entries, robot->pChassisCatalogItem);
    }
    return entries;
}

// The order is weapon, chassis, blocks, because the list is cut from its end and the parts must
// outlast the blocks.
std::vector<Ref<Object>> VehicleCreatorItemSelector::defaultValues() const {
    std::vector<Ref<Object>> items;
    const Ref<RobotAvatar> robot = mRobot.lock();
    Ref<Object> weapon = robot ? Ref<Object>(WeaponSkinOf(*robot)) : nullptr;
    if (!weapon) {
        weapon = FirstOwnedWeaponSkin();
    }
    if (weapon) {
        items.push_back(weapon);
    }
    Ref<Object> chassis = robot ? Ref<Object>(robot->pChassisCatalogItem) : nullptr;
    if (!chassis) {
        chassis = FirstOwnedRobotBody();
    }
    if (chassis) {
        items.push_back(chassis);
    }
    const Ref<UserModel>& user = GameModels::pUser;
    if (user && user->Inventory) {
        std::vector<Ref<BaseBlockCatalogItemValueObject>> blocks;
        user->Inventory->GetValueObjectsByCatalog(*CatalogsModel::pGameBlocksCatalog, &blocks);
        items.insert(items.end(), blocks.begin(), blocks.end());
    }
    // Without an item list the page size counts as 0 and the minimum decides.
    const size_t most = static_cast<size_t>(std::max(pItemList ? pItemList->itemsPerPage() : 0, MIN_DEFAULT_ENTRIES));
    // Only shortens: resizing a smaller list would pad it with null items. With a limit of 8, two
    // parts and 20 blocks become two parts and 6 blocks.
    if (items.size() > most) {
        items.resize(most);
    }
    return items;
}

// Checks the item's type alone, not whether the player owns it.
bool VehicleCreatorItemSelector::IsValidForSelector(const Ref<Object>& item) const {
    return As<VehicleBodyCatalogItemValueObject>(item) || As<VehicleWeaponCatalogItemValueObject>(item) ||
           As<BaseBlockCatalogItemValueObject>(item) || As<UserPrefabValueObject>(item) ||
           As<BodySkinCatalogItemValueObject>(item) || As<WeaponSkinCatalogItemValueObject>(item);
}

}  // namespace tl
