/*
 * Loads robot part skins into bundles and answers which skin a part shows, which skins can be
 * bought and which the player owns. A load turns each catalogue entry into one bundle, and
 * keepBundle then files the accepted bundle and its skins under the keys that the queries search.
 * A bundle is reached by its part's unique id or text id, a skin by its own ids. Subclasses supply
 * the bundle class and the list of owned parts.
 */
#include "client/online/catalogs/content/BaseSkinsCatalogItemCollection.h"

#include "base/Value.h"
#include "client/online/catalogs/CatalogObjectReader.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/InventoryModel.h"

namespace tl {

// The list is created on the first call and never deleted, so a returned reference stays valid;
// its contents last only until the next query that fills it.
BaseCatalogItemCollection::ItemList& BaseSkinsCatalogItemCollection::SKINS_HELPER() {
    static auto* list = new ItemList();
    return *list;
}

// Only the flat list is emptied. The lookup maps are overwritten key by key, so a part or skin
// absent from a later load can still be found through them.
void BaseSkinsCatalogItemCollection::OnLoadFromObject(const Value& object) {
    mSkins.clear();
    catalog::ForEachEntry(object, [this](const std::string& /*key*/, const Value& list) {
        std::string bundleId;
        bool first = true;
        // The walk visits the whole list, so the flag limits the reading to the first record,
        // whose BundleId names the bundle for all of them.
        catalog::ForEachElement(list, [&bundleId, &first](const Value& skinObject) {
            if (first) {
                bundleId = catalog::ReadText(skinObject, "BundleId").value_or("");
                first = false;
            }
        });
        // A bundle known from an earlier load is filled again in place, so references to it stay
        // current. The cast gives null when the id is unknown or belongs to something other than a
        // bundle, and a new one is then registered.
        Ref<MeshSkinCatalogBundleValueObject> bundle =
            As<MeshSkinCatalogBundleValueObject>(GetBaseValueObject(bundleId));
        if (!bundle) {
            bundle = getBundleClass().create();
            mValueObjects[bundleId] = bundle;
        }
        bundle->LoadFromObject(list);
        // A bundle without a default skin, or whose part the part catalogue lacks, is left out.
        if (!bundle->pDefaultSkin || !bundle->pDefaultSkin->ParentSkinneableItem) {
            return;
        }
        keepBundle(bundle);
    });
}

// Needs a bundle with a default skin whose parent part is set, since both are followed here
// without a test; the loader checks them first.
void BaseSkinsCatalogItemCollection::keepBundle(const Ref<MeshSkinCatalogBundleValueObject>& bundle) {
    mBundlesByPartUniqueId[bundle->pParentUniqueId] = bundle;
    mBundlesByPartId[bundle->pDefaultSkin->ParentSkinneableItem->Id] = bundle;
    for (const Ref<MeshSkinCatalogItemValueObject>& skin : bundle->pEntries) {
        mSkins.push_back(skin);
        mSkinsByUniqueId[skin->UniqueId] = skin;
        // Skins share this text id map with the bundles, which is why GetValueObject has to tell
        // the two apart.
        mValueObjects[skin->Id] = skin;
    }
}

Ref<MeshSkinCatalogItemValueObject> BaseSkinsCatalogItemCollection::GetSkinForItem(std::string_view itemId,
                                                                                   int32_t skinUniqueId) const {
    const auto bundle = mBundlesByPartId.find(itemId);
    if (bundle == mBundlesByPartId.end()) {
        return nullptr;
    }
    Ref<MeshSkinCatalogItemValueObject> taken = bundle->second->pDefaultSkin;
    if (skinUniqueId != -1) {
        // Any skin of the catalogue is accepted, whichever part it belongs to.
        const auto skin = mSkinsByUniqueId.find(skinUniqueId);
        // An unknown unique id gives null here, which the next test turns into the default skin of
        // the requested part.
        taken = skin == mSkinsByUniqueId.end() ? nullptr : skin->second;
    }
    if (!taken) {
        return bundle->second->pDefaultSkin;
    }
    if (taken->ViewId().empty()) {
        // A skin without a model shows the default skin of the fallback part, substituted once.
        const auto fallback = mBundlesByPartId.find(FALLBACK_PART_ID);
        return fallback == mBundlesByPartId.end() ? nullptr : fallback->second->pDefaultSkin;
    }
    return taken;
}

Ref<BaseCatalogItemValueObject>
BaseSkinsCatalogItemCollection::GetDefaultSkin(const BaseCatalogItemValueObject& part) const {
    const Ref<MeshSkinCatalogBundleValueObject> bundle = GetBundleBySkinneableItemUniqueId(part.UniqueId);
    return bundle ? Ref<BaseCatalogItemValueObject>(bundle->pDefaultSkin) : nullptr;
}

Ref<MeshSkinCatalogBundleValueObject>
BaseSkinsCatalogItemCollection::GetBundleBySkinneableItemUniqueId(int32_t uniqueId) const {
    const auto found = mBundlesByPartUniqueId.find(uniqueId);
    return found == mBundlesByPartUniqueId.end() ? nullptr : found->second;
}

Ref<BaseCatalogItemValueObject> BaseSkinsCatalogItemCollection::GetByUniqueId(int32_t uniqueId) const {
    const auto found = mSkinsByUniqueId.find(uniqueId);
    return found == mSkinsByUniqueId.end() ? nullptr : Ref<BaseCatalogItemValueObject>(found->second);
}

// A bundle is never handed out itself: its id resolves to its default skin, while other records
// are returned as found.
Ref<BaseCatalogItemValueObject> BaseSkinsCatalogItemCollection::GetValueObject(std::string_view id) const {
    Ref<BaseCatalogItemValueObject> found = GetBaseValueObject(id);
    if (const Ref<MeshSkinCatalogBundleValueObject> bundle = As<MeshSkinCatalogBundleValueObject>(found)) {
        return bundle->pDefaultSkin;
    }
    return found;
}

BaseCatalogItemCollection::ItemList& BaseSkinsCatalogItemCollection::GetPurchasableItems(int32_t partUniqueId,
                                                                                         ItemList& out) const {
    // Emptied before the bundle lookup, so that a part without a bundle yields an empty list and
    // not the results of an earlier query.
    out.clear();
    const Ref<MeshSkinCatalogBundleValueObject> bundle = GetBundleBySkinneableItemUniqueId(partUniqueId);
    if (!bundle) {
        return out;
    }
    // The base query takes a list of base item references, so the typed entries are copied into
    // one first.
    const ItemList entries(bundle->pEntries.begin(), bundle->pEntries.end());
    return BaseCatalogItemCollection::GetPurchasableItems(&entries, out);
}

// Without a user or an inventory, only default skins are returned. For an owned part whose bundle
// lists A and B, with B in the inventory and D as the default, the result gains B and then D.
BaseCatalogItemCollection::ItemList BaseSkinsCatalogItemCollection::GetOwnedSkins() const {
    ItemList owned;
    const Ref<UserModel>& user = GameModels::pUser;
    const Ref<InventoryModel> inventory = user ? user->Inventory : nullptr;
    for (const Ref<BaseCatalogItemValueObject>& part : OwnedParts()) {
        const Ref<MeshSkinCatalogBundleValueObject> bundle = GetBundleBySkinneableItemUniqueId(part->UniqueId);
        if (!bundle) {
            continue;
        }
        for (const Ref<MeshSkinCatalogItemValueObject>& skin : bundle->pEntries) {
            if (inventory && inventory->HasKey(skin->Id)) {
                owned.push_back(skin);
            }
        }
        owned.push_back(bundle->pDefaultSkin);
    }
    return owned;
}

}  // namespace tl
