/*
 * Works out the set of items that each account starts with and adds those an account lacks. Ids
 * builds the list from two game parameters and the catalogues, and GiveMissing compares it with
 * the inventory, so running it again adds nothing already held.
 */
#include "backend/lobby/LobbyStarterItems.h"

#include <algorithm>

#include "backend/store/CatalogPrices.h"
#include "backend/store/LobbyStore.h"
#include "base/Text.h"

namespace tl::backend {
namespace {

constexpr const char* WEAPON_SKINS = "carWeaponSkins";
constexpr const char* WEAPONS = "carWeapons";
constexpr const char* BLOCKS = "gameBlocks";
constexpr const char* PARENT_UNIQUE_ID = "ParentUniqueId";

// Empty parts are dropped, so "a;;b;" yields just "a" and "b" and no empty id reaches the
// inventory.
std::vector<std::string> SplitIds(const std::string& text) {
    std::vector<std::string> ids = Text::Split(text, ";");
    std::erase_if(ids, [](const std::string& id) { return id.empty(); });
    return ids;
}

// Keeps the first position of an id; two skins of one weapon thus list that weapon once.
void AddOnce(std::vector<std::string>& ids, const std::string& id) {
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) {
        ids.push_back(id);
    }
}

}  // namespace

std::vector<std::string> LobbyStarterItems::Ids(const CatalogPrices& catalogues) {
    std::vector<std::string> ids;
    for (const std::string& body : SplitIds(catalogues.Parameter(BODIES_PARAMETER))) {
        AddOnce(ids, body);
    }
    const auto& weaponSkins = catalogues.Catalogue(WEAPON_SKINS);
    for (const std::string& skin : SplitIds(catalogues.Parameter(SKINS_PARAMETER))) {
        AddOnce(ids, skin);
        // A skin that the catalogue does not know stays in the list, but its weapon cannot be
        // found and is left out.
        const auto found = weaponSkins.find(skin);
        if (found == weaponSkins.end()) {
            continue;
        }
        // The skin's row names its weapon by unique number, while the inventory needs the
        // catalogue id.
        const int32_t weaponUniqueId = static_cast<int32_t>(found->second.number(PARENT_UNIQUE_ID));
        if (auto weapon = catalogues.FindByUniqueId(WEAPONS, weaponUniqueId)) {
            AddOnce(ids, weapon->first);
        }
    }
    for (const auto& [id, block] : catalogues.Catalogue(BLOCKS)) {
        // Free means a cost with no parts at all; the block must also be purchasable.
        if (block.purchasable && block.cost.empty()) {
            AddOnce(ids, id);
        }
    }
    return ids;
}

int32_t LobbyStarterItems::GiveMissing(LobbyStore& store, const CatalogPrices& catalogues, int32_t actorId,
                                       int64_t nowMs) {
    int32_t given = 0;
    for (const std::string& id : Ids(catalogues)) {
        // Only a holding of zero is topped up, so an existing amount is left as it is.
        if (store.InventoryAmount(actorId, id) == 0) {
            store.AddInventory(actorId, id, 1, nowMs);
            ++given;
        }
    }
    return given;
}

}  // namespace tl::backend
