/*
 * Looks up catalog items by id and builds the filtered and sorted lists that shop and inventory
 * views need. A list method takes a source list and a caller's output list, applies tests on
 * bundle membership, offer and ownership, and may then sort with one of the static comparers.
 * Ownership and inventory times come from the global player models, so the same source can give
 * different results as the player's state changes. The collection also registers itself as the
 * current one of its catalog space and hands the place back when destroyed. Output lists that are
 * cleared before the source is read must not be that source.
 */
#include "client/online/catalogs/BaseCatalogItemCollection.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "base/Numbers.h"
#include "base/Text.h"
#include "client/managers/localization/Localize.h"
#include "client/online/catalogs/CatalogSpace.h"
#include "client/online/catalogs/requirements/RequirementCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/InventoryModel.h"
#include "client/utils/collections/KeyValueCollection.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"
#include "client/valueobjects/catalog/BundleCatalogItemValueObject.h"

namespace tl {

namespace {

bool IsBundleItem(const BaseCatalogItemValueObject& item) {
    return dynamic_cast<const BundleCatalogItemValueObject*>(&item) != nullptr;
}

bool IsRemoveEntry(const BaseCatalogItemValueObject& item) {
    return dynamic_cast<const ICustomRemoveCatalogValueObject*>(&item) != nullptr;
}

// The bundle with a parent item that holds this item, or null.
Ref<BundleCatalogItemValueObject> ParentingBundleOf(const BaseCatalogItemValueObject& item) {
    // An item whose bundle has gone, or whose bundle names no parent item, counts as standalone in
    // the tests below.
    Ref<BundleCatalogItemValueObject> bundle = item.ParentBundle.lock();
    return bundle && bundle->pParentItem ? bundle : nullptr;
}

// True only for members of a bundle with a parent item: the parent itself, or the others when the
// bundle does not hide them. A standalone item gives false, so false alone does not mean hidden;
// IsHiddenMember checks the membership as well.
bool VisibleFlagOf(const BaseCatalogItemValueObject& item) {
    const Ref<BundleCatalogItemValueObject> bundle = ParentingBundleOf(item);
    return bundle && (bundle->pParentItem.get() == &item || !bundle->HideNonParents);
}

bool IsHiddenMember(const BaseCatalogItemValueObject& item) {
    return ParentingBundleOf(item) && !VisibleFlagOf(item);
}

// Stricter than IsHiddenMember: it also matches members that their bundle leaves visible.
bool IsNonParentMember(const BaseCatalogItemValueObject& item) {
    const Ref<BundleCatalogItemValueObject> bundle = ParentingBundleOf(item);
    return bundle && bundle->pParentItem.get() != &item;
}

bool PassesBuyRules(BaseCatalogItemValueObject& item, bool validateRules) {
    // With validateRules off, the rules are not even fetched.
    return !validateRules || item.BuyRules()->Validate();
}

// A release date that is missing or did not parse counts as none: older than every real date.
double ReleaseDateForOrder(const BaseCatalogItemValueObject& item) {
    return std::isnan(item.ReleaseDate) ? 0 : item.ReleaseDate;
}

bool HasReleaseDate(const BaseCatalogItemValueObject& item) {
    // NaN differs from 0, so it needs its own test to count as no date.
    return item.ReleaseDate != 0 && !std::isnan(item.ReleaseDate);
}

int CompareAscending(double a, double b) {
    return CompareNumbers(a, b);
}

// Remove entries first, then items with an inventory entry from the latest time, then items without an entry.
int CompareInventoryTimes(BaseCatalogItemValueObject& a, BaseCatalogItemValueObject& b, bool lastUsed) {
    const bool removeA = IsRemoveEntry(a);
    const bool removeB = IsRemoveEntry(b);
    if (removeA != removeB) {
        return removeA ? -1 : 1;
    }
    const UserModel* user = GameModels::pUser.get();
    const auto entryA = user ? user->Inventory->GetEntryById(a.Id) : nullptr;
    const auto entryB = user ? user->Inventory->GetEntryById(b.Id) : nullptr;
    if (!entryA || !entryB) {
        // The item without an entry sorts last: with an entry only for a, this is 0 - 1 = -1 and a
        // comes first. Two items without entries compare equal and keep their order, as do all
        // items of the same remove kind when there is no user.
        return static_cast<int>(!entryA) - static_cast<int>(!entryB);
    }
    const double timeA = lastUsed ? entryA->pUsedOn : entryA->pGottenOn;
    const double timeB = lastUsed ? entryB->pUsedOn : entryB->pGottenOn;
    // The arguments are swapped to put the latest first: times 100 and 200 order as 200, 100.
    return CompareAscending(timeB, timeA);
}

bool ContainsItem(const BaseCatalogItemCollection::ItemList& list, const BaseCatalogItemValueObject* item) {
    return std::any_of(list.begin(), list.end(), [item](const auto& entry) { return entry.get() == item; });
}

}  // namespace

// One list serves every caller, so its content lasts only until the next use of it.
BaseCatalogItemCollection::ItemList& BaseCatalogItemCollection::COLLECTION_HELPER_BASE() {
    static ItemList shared;
    return shared;
}

void BaseCatalogItemCollection::OnConstructed() {
    mRegisteredSpace = catalogSpace();
    if (mRegisteredSpace) {
        // The former holder is remembered weakly: registering over a collection does not keep it
        // alive.
        mPreviousInSpace = Weak<BaseCatalogItemCollection>(mRegisteredSpace->catalog);
        mRegisteredSpace->catalog = this;
    }
}

BaseCatalogItemCollection::~BaseCatalogItemCollection() {
    // Only the current holder gives the place back. If B registered after A, destroying B restores
    // A, while destroying A first leaves B in place.
    if (mRegisteredSpace && mRegisteredSpace->catalog == this) {
        mRegisteredSpace->catalog = mPreviousInSpace.get();
    }
}

Ref<BaseCatalogItemValueObject> BaseCatalogItemCollection::GetBaseValueObject(std::string_view id) const {
    const auto found = mValueObjects.find(id);
    return found == mValueObjects.end() ? nullptr : found->second;
}

// No index by unique id exists at this level, so any id gives null.
Ref<BaseCatalogItemValueObject> BaseCatalogItemCollection::GetByUniqueId(int32_t /*uniqueId*/) const {
    return nullptr;
}

// Bundles lead, then the latest release date, then the lower shop order. Dates of 100, none and
// 200 come out as 200, 100, none.
int BaseCatalogItemCollection::SortByNew(BaseCatalogItemValueObject& a, BaseCatalogItemValueObject& b) {
    const bool bundleA = IsBundleItem(a);
    const bool bundleB = IsBundleItem(b);
    if (bundleA != bundleB) {
        return bundleA ? -1 : 1;
    }
    if (const int byDate = CompareAscending(ReleaseDateForOrder(b), ReleaseDateForOrder(a)); byDate != 0) {
        return byDate;
    }
    return SortByShopOrder(a, b);
}

int BaseCatalogItemCollection::SortByAlphabetical(BaseCatalogItemValueObject& a, BaseCatalogItemValueObject& b) {
    const std::string nameA = localize(a.Name);
    const std::string nameB = localize(b.Name);
    if (const int folded = Text::ToLowerAscii(nameA).compare(Text::ToLowerAscii(nameB)); folded != 0) {
        return folded;
    }
    // Names that differ only in case still get a fixed order: "Tank" comes before "tank", as
    // capitals have the lower character codes.
    return nameA.compare(nameB);
}

int BaseCatalogItemCollection::SortByShopOrder(BaseCatalogItemValueObject& a, BaseCatalogItemValueObject& b) {
    // Gives -1, 0 or 1 without subtracting the values, which could overflow at the extremes.
    // Orders 3 and 5 give 0 - 1 = -1, so 3 comes first.
    return (a.ShopOrder > b.ShopOrder) - (a.ShopOrder < b.ShopOrder);
}

// Bundles lead here too, whatever their level; the rest go from the lowest level up, with the shop
// order deciding ties.
int BaseCatalogItemCollection::SortByUnlockLevel(BaseCatalogItemValueObject& a, BaseCatalogItemValueObject& b) {
    const bool bundleA = IsBundleItem(a);
    const bool bundleB = IsBundleItem(b);
    if (bundleA != bundleB) {
        return bundleA ? -1 : 1;
    }
    const int32_t levelA = a.unlockLevel();
    const int32_t levelB = b.unlockLevel();
    if (levelA != levelB) {
        return levelA < levelB ? -1 : 1;
    }
    return SortByShopOrder(a, b);
}

int BaseCatalogItemCollection::SortByGottenOn(BaseCatalogItemValueObject& a, BaseCatalogItemValueObject& b) {
    return CompareInventoryTimes(a, b, false);
}

int BaseCatalogItemCollection::SortByLastUsed(BaseCatalogItemValueObject& a, BaseCatalogItemValueObject& b) {
    return CompareInventoryTimes(a, b, true);
}

void BaseCatalogItemCollection::SortItems(ItemList& list,
                                          int (*compare)(BaseCatalogItemValueObject&, BaseCatalogItemValueObject&)) {
    if (list.size() > 1) {
        // The stable sort leaves items that compare equal in the order they were collected. A
        // comparer must be consistent in both directions, or the sort's behaviour is undefined.
        std::stable_sort(list.begin(), list.end(),
                         [compare](const auto& a, const auto& b) { return compare(*a, *b) < 0; });
    }
}

BaseCatalogItemCollection::ItemList& BaseCatalogItemCollection::GetPurchasableItems(const ItemList* list, ItemList& out,
                                                                                    bool validateRules) const {
    out.clear();
    if (!list) {
        return out;
    }
    for (const auto& item : *list) {
        if (IsNonParentMember(*item)) {
            continue;
        }
        // Ownership overrides the offer: an owned item stays even when it is no longer purchasable
        // or its buy rules fail. The rules are validated only for purchasable items.
        if ((item->Purchasable && PassesBuyRules(*item, validateRules)) || GameModels::PlayerOwns(item->Id)) {
            out.push_back(item);
        }
    }
    return out;
}

BaseCatalogItemCollection::ItemList& BaseCatalogItemCollection::GetPurchasableItemsByTag(const ItemList* list,
                                                                                         ItemList& out,
                                                                                         std::string_view tag,
                                                                                         bool validateRules) const {
    out.clear();
    if (!list) {
        return out;
    }
    for (const auto& item : *list) {
        if (IsNonParentMember(*item)) {
            continue;
        }
        // The tag narrows only the items on offer; an owned item is kept whatever its tags.
        const bool offered = item->Purchasable && PassesBuyRules(*item, validateRules) && item->HasTag(tag);
        if (offered || GameModels::PlayerOwns(item->Id)) {
            out.push_back(item);
        }
    }
    return out;
}

// Shared filter behind the new, by-level and moderator lists; the callers do the sorting. An item
// can contribute its bundles as well as itself.
BaseCatalogItemCollection::ItemList& BaseCatalogItemCollection::collectOffered(const ItemList* list, ItemList& out,
                                                                               KeepTest test, bool includeOwned) const {
    out.clear();
    if (!list) {
        return out;
    }
    for (const auto& item : *list) {
        // Done before the hidden test, so a hidden member still brings in the bundle that sells
        // it. Several members can share a bundle, hence the check that it is not in the output
        // yet.
        if (item->Bundles) {
            for (const auto& weakBundle : *item->Bundles) {
                Ref<BundleCatalogItemValueObject> bundle = weakBundle.lock();
                if (bundle && bundle->Purchasable && !GameModels::PlayerOwns(bundle->Id) &&
                    !ContainsItem(out, bundle.get())) {
                    out.push_back(bundle);
                }
            }
        }
        const bool visible = VisibleFlagOf(*item);
        if (IsHiddenMember(*item)) {
            continue;
        }
        const bool owned = GameModels::PlayerOwns(item->Id);
        // For new items, an owned item that is off sale stays if the caller wants owned ones or
        // its bundle shows it. The moderator test ignores includeOwned and also admits unsold
        // items with a positive release date; NaN fails that comparison.
        const bool keep = test == KeepTest::NewItems ? item->Purchasable || (owned && (includeOwned || visible))
                                                     : item->Purchasable || item->ReleaseDate > 0 || (owned && visible);
        if (keep) {
            out.push_back(item);
        }
    }
    return out;
}

BaseCatalogItemCollection::ItemList& BaseCatalogItemCollection::GetNewItems(const ItemList* list, ItemList& out,
                                                                            bool includeOwned) const {
    collectOffered(list, out, KeepTest::NewItems, includeOwned);
    SortItems(out, &SortByNew);
    return out;
}

BaseCatalogItemCollection::ItemList&
BaseCatalogItemCollection::GetAllItemsSortedByLevel(const ItemList* list, ItemList& out, bool includeOwned) const {
    collectOffered(list, out, KeepTest::NewItems, includeOwned);
    SortItems(out, &SortByUnlockLevel);
    return out;
}

BaseCatalogItemCollection::ItemList& BaseCatalogItemCollection::GetModeratorItems(const ItemList* list,
                                                                                  ItemList& out) const {
    collectOffered(list, out, KeepTest::Moderator, false);
    SortItems(out, &SortByAlphabetical);
    return out;
}

// Shared by the VIP and hard currency lists, which differ in the kind test and in one exception
// for bundles. Hidden members are left out even when purchasable.
BaseCatalogItemCollection::ItemList& BaseCatalogItemCollection::collectOfKind(const ItemList* list, ItemList& out,
                                                                              KindTest test, bool includeOwned) const {
    out.clear();
    if (!list) {
        return out;
    }
    for (const auto& item : *list) {
        if (IsHiddenMember(*item)) {
            continue;
        }
        const bool ofKind = test == KindTest::Vip ? item->IsVip() : item->IsHardCurrency();
        if (!ofKind) {
            continue;
        }
        if (item->Purchasable) {
            out.push_back(item);
            continue;
        }
        const bool ownedAndShown = GameModels::PlayerOwns(item->Id) && (includeOwned || VisibleFlagOf(*item));
        // An owned VIP bundle that is off sale is left out, while an owned hard currency bundle
        // may stay.
        if (ownedAndShown && !(test == KindTest::Vip && IsBundleItem(*item))) {
            out.push_back(item);
        }
    }
    SortItems(out, &SortByNew);
    return out;
}

BaseCatalogItemCollection::ItemList& BaseCatalogItemCollection::GetNewItemsVip(const ItemList* list, ItemList& out,
                                                                               bool includeOwned) const {
    return collectOfKind(list, out, KindTest::Vip, includeOwned);
}

BaseCatalogItemCollection::ItemList&
BaseCatalogItemCollection::GetNewItemsHardCurrency(const ItemList* list, ItemList& out, bool includeOwned) const {
    return collectOfKind(list, out, KindTest::HardCurrency, includeOwned);
}

BaseCatalogItemCollection::ItemList& BaseCatalogItemCollection::GetOwned(const ItemList* list, ItemList& out,
                                                                         int32_t sortBy) const {
    out.clear();
    if (!list) {
        return out;
    }
    for (const auto& item : *list) {
        // Remove entries pass without being owned, and the comparers then put them at the front.
        if (!IsHiddenMember(*item) && (GameModels::PlayerOwns(item->Id) || IsRemoveEntry(*item))) {
            out.push_back(item);
        }
    }
    // Any other sortBy value leaves the items in source order.
    if (sortBy == SORT_BY_GOTTEN) {
        SortItems(out, &SortByGottenOn);
    } else if (sortBy == SORT_BY_LAST_USED) {
        SortItems(out, &SortByLastUsed);
    }
    return out;
}

BaseCatalogItemCollection::ItemList& BaseCatalogItemCollection::GetUnlockedItemsForLevel(int32_t from, int32_t to,
                                                                                         const ItemList* list,
                                                                                         ItemList& out) const {
    // Static to reuse its storage between calls; it is emptied each time, so names are unique only
    // within one call.
    static std::vector<std::string> namesSeen;
    namesSeen.clear();
    if (!list) {
        return out;
    }
    for (const auto& item : *list) {
        if (IsNonParentMember(*item)) {
            continue;
        }
        const int32_t level = item->unlockLevel();
        // The lower bound is excluded and the upper one included: going from 4 to 6 covers levels
        // 5 and 6, and equal bounds cover none.
        const bool inRange = from < level && level <= to;
        if (!inRange || std::find(namesSeen.begin(), namesSeen.end(), item->Name) != namesSeen.end()) {
            continue;
        }
        if (!GameModels::PlayerOwns(item->Id) && !item->IsFreeItem()) {
            // A name is recorded only when its item is accepted, so an owned or free item does not
            // block a later one of the same name.
            namesSeen.push_back(item->Name);
            out.push_back(item);
        }
    }
    return out;
}

BaseCatalogItemCollection::ItemList& BaseCatalogItemCollection::SearchFor(const ItemList* list, std::string_view text,
                                                                          ItemList& out) const {
    static ItemList candidates;
    // Candidates are gathered before out is cleared, so here the source may be the output list
    // itself. The default arguments decide whether buy rules count.
    GetPurchasableItems(list, candidates);
    out.clear();
    const std::string wanted = Text::ToLowerAscii(std::string(text));
    for (const auto& item : candidates) {
        // Matches anywhere in the localized name, ignoring ASCII case; an empty search text
        // matches every candidate.
        if (Text::ToLowerAscii(localize(item->Name)).find(wanted) != std::string::npos) {
            out.push_back(item);
        }
    }
    return out;
}

Ref<BaseCatalogItemValueObject> BaseCatalogItemCollection::GetNonOwnedLatest(const ItemList* list) const {
    Ref<BaseCatalogItemValueObject> latest;
    if (!list) {
        return latest;
    }
    for (const auto& item : *list) {
        if (IsHiddenMember(*item) || !item->Purchasable || GameModels::PlayerOwns(item->Id) || !HasReleaseDate(*item)) {
            continue;
        }
        // On equal dates the later entry wins: dates 100, 200, 200 give the third item. The result
        // stays null when no item qualifies.
        if (!latest || item->ReleaseDate >= latest->ReleaseDate) {
            latest = item;
        }
    }
    return latest;
}

BaseCatalogItemCollection::ItemList&
BaseCatalogItemCollection::GetValueObjectList(const std::vector<std::string>& compareTo, ItemList& out) const {
    out.clear();
    // The result follows the order of the ids: unknown ones are skipped, and a repeated id gives
    // its item again.
    for (const std::string& id : compareTo) {
        if (Ref<BaseCatalogItemValueObject> item = GetBaseValueObject(id)) {
            out.push_back(std::move(item));
        }
    }
    return out;
}

BaseCatalogItemCollection::ItemList&
BaseCatalogItemCollection::GetValuesObjectByKeyValueCollection(const KeyValueCollection* collection,
                                                               ItemList& out) const {
    // A null collection returns before the clear and leaves out as it was, whereas a collection
    // without a values list is read as empty and clears it.
    if (!collection) {
        return out;
    }
    out.clear();
    for (const auto& pair : collection->pValuesList.value_or(KeyValueCollection::Entries())) {
        if (Ref<BaseCatalogItemValueObject> item = GetBaseValueObject(pair->pKey)) {
            out.push_back(std::move(item));
        }
    }
    return out;
}

}  // namespace tl
