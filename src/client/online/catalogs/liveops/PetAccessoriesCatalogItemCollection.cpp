/*
 * Builds the pet accessory lists after each load and answers queries from them. Loading groups
 * accessories by attach point, adds the two client-made entries, then sorts the full list by
 * numeric shop order and the glasses and hats lists by shop order as text. The owned queries read
 * the base list, while the level, new and random queries start from one attach point's list
 * through AccessoriesOf.
 */
#include "client/online/catalogs/liveops/PetAccessoriesCatalogItemCollection.h"

#include <algorithm>

namespace tl {

void PetAccessoriesCatalogItemCollection::OnItemsLoaded() {
    mByAttachPoint.clear();
    for (const Ref<PetAccessoriesCatalogItemValueObject>& accessory : mValueObjectsList) {
        // An accessory without an attach point stays in the full list but is in no attach point
        // list.
        if (accessory->AttachPoint) {
            mByAttachPoint[*accessory->AttachPoint].push_back(accessory);
        }
    }
    // The client entries go in before the sorts and the base list copy, so they take their place
    // by shop order like loaded accessories and appear in the base list too.
    AddClientEntry(New<FakeNoGlassesPetAccessoriesCatalogItemValueObject>());
    AddClientEntry(New<FakeNoHatPetAccessoriesCatalogItemValueObject>());
    std::stable_sort(mValueObjectsList.begin(), mValueObjectsList.end(),
                     [](const auto& a, const auto& b) { return a->ShopOrder < b->ShopOrder; });
    mBaseList.assign(mValueObjectsList.begin(), mValueObjectsList.end());
    for (std::string_view point : {PetAccessoriesCatalogItemValueObject::ATTACH_POINT_GLASSES,
                                   PetAccessoriesCatalogItemValueObject::ATTACH_POINT_HATS}) {
        SortByShopOrderAsText(mByAttachPoint[std::string(point)]);
    }
}

void PetAccessoriesCatalogItemCollection::AddClientEntry(const Ref<PetAccessoriesCatalogItemValueObject>& entry) {
    // The entry must have an attach point, since it is dereferenced unchecked. An entry already
    // held under the same id or unique id is replaced in those maps.
    mByAttachPoint[*entry->AttachPoint].push_back(entry);
    mValueObjectsList.push_back(entry);
    mValueObjects[entry->Id] = entry;
    mByUniqueId[entry->UniqueId] = entry;
}

void PetAccessoriesCatalogItemCollection::SortByShopOrderAsText(ItemList& list) {
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        // Text order compares digit by digit, so shop orders 2, 9, 10 come out as 10, 2, 9.
        return std::to_string(a->ShopOrder) < std::to_string(b->ShopOrder);
    });
}

const BaseCatalogItemCollection::ItemList*
PetAccessoriesCatalogItemCollection::AccessoriesOf(std::string_view attachPoint) const {
    // The pointer returned leads into the map, so it must not be kept across a load, which clears
    // the map.
    const auto found = mByAttachPoint.find(attachPoint);
    return found == mByAttachPoint.end() ? nullptr : &found->second;
}

BaseCatalogItemCollection::ItemList& PetAccessoriesCatalogItemCollection::GetOwnedItemsByGotten(ItemList& out) const {
    return BaseCatalogItemCollection::GetOwned(&mBaseList, out, SORT_BY_GOTTEN);
}

BaseCatalogItemCollection::ItemList& PetAccessoriesCatalogItemCollection::GetOwnedItemsByLastUsed(ItemList& out) const {
    return BaseCatalogItemCollection::GetOwned(&mBaseList, out, SORT_BY_LAST_USED);
}

BaseCatalogItemCollection::ItemList& PetAccessoriesCatalogItemCollection::GetHatsSortedByLevel(ItemList& out) const {
    return BaseCatalogItemCollection::GetAllItemsSortedByLevel(
        AccessoriesOf(PetAccessoriesCatalogItemValueObject::ATTACH_POINT_HATS), out);
}

BaseCatalogItemCollection::ItemList& PetAccessoriesCatalogItemCollection::GetGlassesSortedByLevel(ItemList& out) const {
    return BaseCatalogItemCollection::GetAllItemsSortedByLevel(
        AccessoriesOf(PetAccessoriesCatalogItemValueObject::ATTACH_POINT_GLASSES), out);
}

BaseCatalogItemCollection::ItemList& PetAccessoriesCatalogItemCollection::GetNewHats(ItemList& out) const {
    return BaseCatalogItemCollection::GetNewItems(
        AccessoriesOf(PetAccessoriesCatalogItemValueObject::ATTACH_POINT_HATS), out);
}

BaseCatalogItemCollection::ItemList& PetAccessoriesCatalogItemCollection::GetNewGlasses(ItemList& out) const {
    return BaseCatalogItemCollection::GetNewItems(
        AccessoriesOf(PetAccessoriesCatalogItemValueObject::ATTACH_POINT_GLASSES), out);
}

Ref<PetAccessoriesCatalogItemValueObject>
PetAccessoriesCatalogItemCollection::GetRandomAccessoryBySeed(int32_t seed, std::string_view attachPoint) const {
    const ItemList* accessories = AccessoriesOf(attachPoint);
    // The null check comes first because GetRandomBySeed is handed the list by reference.
    return accessories ? As<PetAccessoriesCatalogItemValueObject>(GetRandomBySeed(seed, *accessories)) : nullptr;
}

}  // namespace tl
