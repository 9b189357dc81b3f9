#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/Ref.h"
#include "client/online/catalogs/ICatalog.h"

namespace tl {

class CatalogSpace;
class KeyValueCollection;

/// The items of one catalogue by text id, and the shared filters and sorts from which shops, browsers, level-up
/// rewards and search boxes draw their lists. A typed catalogue registers itself with its item space.
///
/// Queries allocate nothing: each writes into the list given or, when none is, into a list shared by all calls of
/// its kind, which the next such call overwrites.
class BaseCatalogItemCollection : public virtual ICatalog {
public:
    using ItemList = std::vector<Ref<BaseCatalogItemValueObject>>;

    static constexpr int32_t SORT_BY_NONE = 0;
    static constexpr int32_t SORT_BY_GOTTEN = 1;
    static constexpr int32_t SORT_BY_LAST_USED = 2;

    /// The shared default output list of the typed wrappers.
    static ItemList& COLLECTION_HELPER_BASE();

    ~BaseCatalogItemCollection() override;
    void OnConstructed() override;

    Ref<BaseCatalogItemValueObject> GetBaseValueObject(std::string_view id) const override;
    /// The item with that unique id; none in the base, answered by catalogues that keep a map by unique id.
    virtual Ref<BaseCatalogItemValueObject> GetByUniqueId(int32_t uniqueId) const;
    /// The item space of the catalogue; none in the base.
    virtual CatalogSpace* catalogSpace() const { return nullptr; }
    const std::map<std::string, Ref<BaseCatalogItemValueObject>, std::less<>>& valueObjectDictionary() const {
        return mValueObjects;
    }

    // The comparisons of the sorts: negative when the first item goes first.
    static int SortByNew(BaseCatalogItemValueObject& a, BaseCatalogItemValueObject& b);
    static int SortByAlphabetical(BaseCatalogItemValueObject& a, BaseCatalogItemValueObject& b);
    static int SortByShopOrder(BaseCatalogItemValueObject& a, BaseCatalogItemValueObject& b);
    static int SortByUnlockLevel(BaseCatalogItemValueObject& a, BaseCatalogItemValueObject& b);
    static int SortByGottenOn(BaseCatalogItemValueObject& a, BaseCatalogItemValueObject& b);
    static int SortByLastUsed(BaseCatalogItemValueObject& a, BaseCatalogItemValueObject& b);

    /// Sorts stably by a comparison above, only when there is more than one entry.
    static void SortItems(ItemList& list, int (*compare)(BaseCatalogItemValueObject&, BaseCatalogItemValueObject&));

protected:
    // The shared filters, over a typed catalogue's own list. `out` is cleared first unless said otherwise and is
    // returned; a missing list adds nothing.
    ItemList& GetPurchasableItems(const ItemList* list, ItemList& out, bool validateRules = false) const;
    ItemList& GetPurchasableItemsByTag(const ItemList* list, ItemList& out, std::string_view tag,
                                       bool validateRules = false) const;
    ItemList& GetNewItems(const ItemList* list, ItemList& out, bool includeOwned = false) const;
    ItemList& GetAllItemsSortedByLevel(const ItemList* list, ItemList& out, bool includeOwned = true) const;
    ItemList& GetModeratorItems(const ItemList* list, ItemList& out) const;
    ItemList& GetNewItemsVip(const ItemList* list, ItemList& out, bool includeOwned = false) const;
    ItemList& GetNewItemsHardCurrency(const ItemList* list, ItemList& out, bool includeOwned = false) const;
    ItemList& GetOwned(const ItemList* list, ItemList& out, int32_t sortBy = SORT_BY_NONE) const;
    /// Appends, without clearing `out`, the items that reaching a level in (from, to] unlocks.
    ItemList& GetUnlockedItemsForLevel(int32_t from, int32_t to, const ItemList* list, ItemList& out) const;
    ItemList& SearchFor(const ItemList* list, std::string_view text, ItemList& out) const;
    Ref<BaseCatalogItemValueObject> GetNonOwnedLatest(const ItemList* list) const;
    ItemList& GetValueObjectList(const std::vector<std::string>& compareTo, ItemList& out) const;
    ItemList& GetValuesObjectByKeyValueCollection(const KeyValueCollection* collection, ItemList& out) const;

    std::map<std::string, Ref<BaseCatalogItemValueObject>, std::less<>> mValueObjects;

private:
    enum class KeepTest { NewItems, Moderator };
    enum class KindTest { Vip, HardCurrency };
    ItemList& collectOffered(const ItemList* list, ItemList& out, KeepTest test, bool includeOwned) const;
    ItemList& collectOfKind(const ItemList* list, ItemList& out, KindTest test, bool includeOwned) const;

    CatalogSpace* mRegisteredSpace = nullptr;
    // The space's catalogue before this one, given the space back when this one goes first.
    Weak<BaseCatalogItemCollection> mPreviousInSpace;
};

}  // namespace tl
