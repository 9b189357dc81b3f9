/*
 * Selects collectibles by kind, mine, redeem reward and default flag from the list of the latest
 * load. Most queries empty the caller's list, fill it and return it, so results can be passed
 * straight on. The history groups are the exception: they are gathered on first use and kept until
 * the next load resets them.
 */
#include "client/online/catalogs/liveops/CollectiblesCatalogItemCollection.h"

#include <algorithm>

#include "client/managers/scene/BaseScene.h"

namespace tl {

namespace {

/// The game mode of the running scene; -1 outside any scene.
int32_t RunningSceneGameModeForCollectibles() {
    const Ref<BaseScene> scene = BaseScene::current();
    return scene ? scene->gameMode() : -1;
}

bool HasGameMode(const std::vector<int32_t>& modes, int32_t mode) {
    return std::find(modes.begin(), modes.end(), mode) != modes.end();
}

}  // namespace

// Starts from the base class's purchasable items and strikes out what does not fit, so the order
// of that list is kept. Outside any scene the enforced mode is -1, which leaves only collectibles
// that list -1 among their modes.
BaseCatalogItemCollection::ItemList&
CollectiblesCatalogItemCollection::GetDefaultPurchasableItems(bool enforceGamemode, ItemList& out) const {
    GetPurchasableItems(out);
    const int32_t mode = enforceGamemode ? RunningSceneGameModeForCollectibles() : -1;
    std::erase_if(out, [&](const Ref<BaseCatalogItemValueObject>& item) {
        const auto collectible = As<CollectibleCatalogItemValueObject>(item);
        // `Purchasable` is tested again here, so an item that the base list contains for another
        // reason does not pass.
        if (!collectible || !collectible->IsDefault || !collectible->Redeemable || !collectible->Purchasable) {
            return true;
        }
        return enforceGamemode && !HasGameMode(collectible->GameModes, mode);
    });
    return out;
}

BaseCatalogItemCollection::ItemList& CollectiblesCatalogItemCollection::GetCollectiblesByType(int32_t type,
                                                                                              ItemList& out) const {
    out.clear();
    for (const auto& collectible : mValueObjectsList) {
        if (collectible->Type == type) {
            out.push_back(collectible);
        }
    }
    // Unique ids 3, 9 and 5 come out as 9, 5, 3. GetDefaultOfType() relies on this order when a
    // kind has several defaults.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->UniqueId > b->UniqueId; });
    return out;
}

std::vector<int32_t> CollectiblesCatalogItemCollection::GetTypes() const {
    std::vector<int32_t> types;
    for (const auto& collectible : mValueObjectsList) {
        if (std::find(types.begin(), types.end(), collectible->Type) == types.end()) {
            types.push_back(collectible->Type);
        }
    }
    // The kinds are listed in text order, as the collectibles popup has always shown them.
    std::stable_sort(types.begin(), types.end(),
                     [](int32_t a, int32_t b) { return std::to_string(a) < std::to_string(b); });
    return types;
}

// Takes the first default in the sorted list of the kind. With defaults 4 and 8 the answer is 8,
// since larger unique ids come first.
Ref<CollectibleCatalogItemValueObject> CollectiblesCatalogItemCollection::GetDefaultOfType(int32_t type) const {
    ItemList& ofType = GetCollectiblesByType(type);
    for (const auto& item : ofType) {
        const auto collectible = As<CollectibleCatalogItemValueObject>(item);
        if (collectible && collectible->IsDefault) {
            return collectible;
        }
    }
    return nullptr;
}

// Matches the material's `Id` against `RedeemReward`; when several collectibles yield it, the
// earliest in list order wins. A null material gives null.
Ref<CollectibleCatalogItemValueObject>
CollectiblesCatalogItemCollection::GetBasedOnMaterial(const BaseCatalogItemValueObject* material) const {
    if (!material) {
        return nullptr;
    }
    for (const auto& collectible : mValueObjectsList) {
        if (collectible->RedeemReward == material->Id) {
            return collectible;
        }
    }
    return nullptr;
}

BaseCatalogItemCollection::ItemList& CollectiblesCatalogItemCollection::GetMineables(ItemList& out) const {
    out.clear();
    for (const auto& collectible : mValueObjectsList) {
        if (collectible->IsMineable()) {
            out.push_back(collectible);
        }
    }
    return out;
}

BaseCatalogItemCollection::ItemList& CollectiblesCatalogItemCollection::GetMineablesRedeemable(ItemList& out) const {
    GetMineables(out);
    std::erase_if(out, [](const Ref<BaseCatalogItemValueObject>& item) {
        // The cast needs no null check, because GetMineables() has just filled the list with
        // collectibles only.
        return !As<CollectibleCatalogItemValueObject>(item)->Redeemable;
    });
    return out;
}

const std::vector<std::string>& CollectiblesCatalogItemCollection::GetAllTags() const {
    // The optional tells "not gathered yet" from "gathered and empty", so an empty catalogue is
    // not walked again on each call. The returned reference holds until the next load resets the
    // list.
    if (!mAllTags) {
        mAllTags.emplace();
        for (const auto& collectible : mValueObjectsList) {
            std::string group = collectible->HistoryGroup();
            if (std::find(mAllTags->begin(), mAllTags->end(), group) == mAllTags->end()) {
                mAllTags->push_back(std::move(group));
            }
        }
    }
    return *mAllTags;
}

}  // namespace tl
