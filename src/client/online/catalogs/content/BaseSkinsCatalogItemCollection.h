#pragma once

#include <map>
#include <string>
#include <vector>

#include "client/online/catalogs/BaseLoadeableCatalogItemCollection.h"
#include "client/valueobjects/catalog/content/MeshSkinCatalogItemValueObjects.h"

namespace tl {

/// The skins of one kind of robot part, in one bundle per part: which skin a robot shows for a part and a skin
/// unique id, the default skin of a part, and the shop queries over all skins.
class BaseSkinsCatalogItemCollection : public BaseLoadeableCatalogItemCollection {
public:
    /// The part whose default skin stands in for a body skin without a model.
    static constexpr std::string_view FALLBACK_PART_ID = "body_34";

    /// The skin to show for a part's text id and a skin unique id (-1 for the default skin), or null.
    Ref<MeshSkinCatalogItemValueObject> GetSkinForItem(std::string_view itemId, int32_t skinUniqueId) const;
    /// The default skin of the bundle of a part, or null.
    Ref<BaseCatalogItemValueObject> GetDefaultSkin(const BaseCatalogItemValueObject& part) const;
    Ref<MeshSkinCatalogBundleValueObject> GetBundleBySkinneableItemUniqueId(int32_t uniqueId) const;
    Ref<BaseCatalogItemValueObject> GetByUniqueId(int32_t uniqueId) const override;
    /// Under a bundle id that bundle's default skin, under a skin id the skin, else null.
    Ref<BaseCatalogItemValueObject> GetValueObject(std::string_view id) const;
    /// Every skin of the bundles kept, in load order.
    const ItemList& valueObjects() const { return mSkins; }

    /// The purchasable or owned skins of one part's bundle, in bundle order.
    ItemList& GetPurchasableItems(int32_t partUniqueId, ItemList& out = SKINS_HELPER()) const;
    ItemList& SearchFor(std::string_view text, ItemList& out = SKINS_HELPER()) const {
        return BaseCatalogItemCollection::SearchFor(&mSkins, text, out);
    }
    ItemList& GetNewItems(ItemList& out = COLLECTION_HELPER_BASE()) const {
        return BaseCatalogItemCollection::GetNewItems(&mSkins, out);
    }
    ItemList& GetModeratorItems(ItemList& out = COLLECTION_HELPER_BASE()) const {
        return BaseCatalogItemCollection::GetModeratorItems(&mSkins, out);
    }
    ItemList& GetValueObjectList(const std::vector<std::string>& ids, ItemList& out) const {
        return BaseCatalogItemCollection::GetValueObjectList(ids, out);
    }
    ItemList& GetUnlockedItemsForLevel(int32_t from, int32_t to, ItemList& out) const {
        return BaseCatalogItemCollection::GetUnlockedItemsForLevel(from, to, &mSkins, out);
    }
    /// The player's skins of the owned parts: the skins held in the inventory, then each part's default skin.
    ItemList GetOwnedSkins() const;

protected:
    /// The result list that `SearchFor` and `GetPurchasableItems` of both skin catalogues share.
    static ItemList& SKINS_HELPER();
    /// The class of the catalogue's bundles.
    virtual ClassOf<MeshSkinCatalogBundleValueObject> getBundleClass() const = 0;
    /// The owned parts of the catalogue of the parts, in shop order.
    virtual const ItemList& OwnedParts() const = 0;
    void OnLoadFromObject(const Value& object) override;

private:
    void keepBundle(const Ref<MeshSkinCatalogBundleValueObject>& bundle);

    std::map<int32_t, Ref<MeshSkinCatalogBundleValueObject>> mBundlesByPartUniqueId;
    std::map<std::string, Ref<MeshSkinCatalogBundleValueObject>, std::less<>> mBundlesByPartId;
    std::map<int32_t, Ref<MeshSkinCatalogItemValueObject>> mSkinsByUniqueId;
    ItemList mSkins;
};

}  // namespace tl
