#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "base/Value.h"
#include "client/online/catalogs/BaseLoadeableCatalogItemCollection.h"
#include "client/online/catalogs/CatalogObjectReader.h"

namespace tl {

/// The common shape of a catalogue of items of one class: an item per key of the catalogue object, a list in
/// shop order, a map by unique id, and the typed wrappers of the shared filters. A typed catalogue derives from
/// it and names its file and its space; an item class reads its own keys in `LoadFromObject`.
template <class Item>
class TypedCatalogItemCollection : public BaseLoadeableCatalogItemCollection {
public:
    /// Every item in ascending shop order.
    const std::vector<Ref<Item>>& valueObjects() const { return mValueObjectsList; }

    /// The item stored under the text id, or null.
    Ref<Item> GetValueObject(std::string_view id) const { return As<Item>(GetBaseValueObject(id)); }

    Ref<BaseCatalogItemValueObject> GetByUniqueId(int32_t uniqueId) const override {
        const auto found = mByUniqueId.find(uniqueId);
        return found == mByUniqueId.end() ? nullptr : Ref<BaseCatalogItemValueObject>(found->second);
    }

    ItemList& GetPurchasableItems(ItemList& out = COLLECTION_HELPER_BASE(), bool validateRules = false) const {
        return BaseCatalogItemCollection::GetPurchasableItems(&mBaseList, out, validateRules);
    }
    ItemList& GetPurchasableItemsByTag(std::string_view tag, ItemList& out = COLLECTION_HELPER_BASE(),
                                       bool validateRules = false) const {
        return BaseCatalogItemCollection::GetPurchasableItemsByTag(&mBaseList, out, tag, validateRules);
    }
    ItemList& GetNewItems(ItemList& out = COLLECTION_HELPER_BASE(), bool includeOwned = false) const {
        return BaseCatalogItemCollection::GetNewItems(&mBaseList, out, includeOwned);
    }
    ItemList& GetAllItemsSortedByLevel(ItemList& out = COLLECTION_HELPER_BASE(), bool includeOwned = true) const {
        return BaseCatalogItemCollection::GetAllItemsSortedByLevel(&mBaseList, out, includeOwned);
    }
    ItemList& GetModeratorItems(ItemList& out = COLLECTION_HELPER_BASE()) const {
        return BaseCatalogItemCollection::GetModeratorItems(&mBaseList, out);
    }
    ItemList& GetNewItemsVip(ItemList& out = COLLECTION_HELPER_BASE(), bool includeOwned = false) const {
        return BaseCatalogItemCollection::GetNewItemsVip(&mBaseList, out, includeOwned);
    }
    ItemList& GetNewItemsHardCurrency(ItemList& out = COLLECTION_HELPER_BASE(), bool includeOwned = false) const {
        return BaseCatalogItemCollection::GetNewItemsHardCurrency(&mBaseList, out, includeOwned);
    }
    ItemList& GetOwned(ItemList& out = COLLECTION_HELPER_BASE(), int32_t sortBy = SORT_BY_NONE) const {
        return BaseCatalogItemCollection::GetOwned(&mBaseList, out, sortBy);
    }
    ItemList& GetUnlockedItemsForLevel(int32_t from, int32_t to, ItemList& out) const {
        return BaseCatalogItemCollection::GetUnlockedItemsForLevel(from, to, &mBaseList, out);
    }
    ItemList& SearchFor(std::string_view text, ItemList& out = COLLECTION_HELPER_BASE()) const {
        return BaseCatalogItemCollection::SearchFor(&mBaseList, text, out);
    }
    Ref<BaseCatalogItemValueObject> GetNonOwnedLatest() const {
        return BaseCatalogItemCollection::GetNonOwnedLatest(&mBaseList);
    }
    ItemList& GetValueObjectList(const std::vector<std::string>& ids, ItemList& out = COLLECTION_HELPER_BASE()) const {
        return BaseCatalogItemCollection::GetValueObjectList(ids, out);
    }
    ItemList& GetValuesObjectByKeyValueCollection(const KeyValueCollection* collection,
                                                  ItemList& out = COLLECTION_HELPER_BASE()) const {
        return BaseCatalogItemCollection::GetValuesObjectByKeyValueCollection(collection, out);
    }

protected:
    /// A new item for one key of the catalogue object; typed catalogues whose items need more override it.
    virtual Ref<Item> CreateItem(const std::string& /*key*/, const Value& /*object*/) { return New<Item>(); }

    /// Whether a load reuses the item of every unique id that it meets again, so that holders of an item see the
    /// new values; the map by unique id then keeps the items of earlier loads for ever.
    virtual bool KeepsItemsByUniqueId() const { return false; }
    /// The unique id that an item's catalogue object gives, by which `KeepsItemsByUniqueId` finds the item again.
    virtual int32_t UniqueIdOf(const Value& itemObject) const { return catalog::ReadInt(itemObject, "UniqueId"); }
    /// Whether a load sorts the list by shop order; otherwise it keeps the catalogue object's order.
    virtual bool SortsByShopOrder() const { return true; }
    /// Runs at the end of every load, once the list is in order.
    virtual void OnItemsLoaded() {}

    void OnLoadFromObject(const Value& object) override {
        mValueObjectsList.clear();
        mBaseList.clear();
        if (!KeepsItemsByUniqueId()) {
            mByUniqueId.clear();
        }
        catalog::ForEachEntry(object, [this](const std::string& key, const Value& itemObject) {
            Ref<Item> item = takeItemFor(key, itemObject);
            item->LoadFromObject(itemObject);
            mValueObjects[key] = item;
            if (KeepsItemsByUniqueId()) {
                mByUniqueId[item->UniqueId] = item;
            } else {
                mByUniqueId.emplace(item->UniqueId, item);
            }
            mValueObjectsList.push_back(item);
        });
        if (SortsByShopOrder()) {
            std::stable_sort(mValueObjectsList.begin(), mValueObjectsList.end(),
                             [](const Ref<Item>& a, const Ref<Item>& b) { return a->ShopOrder < b->ShopOrder; });
        }
        mBaseList.assign(mValueObjectsList.begin(), mValueObjectsList.end());
        OnItemsLoaded();
    }

    std::vector<Ref<Item>> mValueObjectsList;
    /// The same items as the shared filters take them.
    ItemList mBaseList;
    std::map<int32_t, Ref<Item>> mByUniqueId;

private:
    Ref<Item> takeItemFor(const std::string& key, const Value& itemObject) {
        if (KeepsItemsByUniqueId()) {
            const auto kept = mByUniqueId.find(UniqueIdOf(itemObject));
            if (kept != mByUniqueId.end()) {
                return kept->second;
            }
        }
        return CreateItem(key, itemObject);
    }
};

}  // namespace tl
