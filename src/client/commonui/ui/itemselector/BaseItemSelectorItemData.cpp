/*
 * Pairs an item with its colours and decides when two entries count as the same one in the bar.
 * The constructor settles the colours once, and `equals` and `firstColor` then read them. `equals`
 * tests by kind of item, and the first test that applies decides, so colours matter only for pairs
 * that no earlier test has settled.
 */
#include "client/commonui/ui/itemselector/BaseItemSelectorItemData.h"

#include <typeinfo>
#include <utility>

#include "client/online/catalogs/ICatalog.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"
#include "client/valueobjects/catalog/FakeCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/content/MeshSkinCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/content/VehiclePartCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/content/WorldDressingCatalogItemValueObjects.h"
#include "client/valueobjects/user/UserContentValueObject.h"

namespace tl {
namespace {

/// Kinds that sit in the bar once whatever their colours.
bool IgnoresColors(const Object& item) {
    return dynamic_cast<const WorldSkydomeCatalogItemValueObject*>(&item) ||
           dynamic_cast<const WorldLandscapeCatalogItemValueObject*>(&item) ||
           dynamic_cast<const VehicleBodyCatalogItemValueObject*>(&item) ||
           dynamic_cast<const BodySkinCatalogItemValueObject*>(&item) ||
           dynamic_cast<const VehicleWeaponCatalogItemValueObject*>(&item) ||
           dynamic_cast<const WeaponSkinCatalogItemValueObject*>(&item) ||
           dynamic_cast<const ICustomRemoveCatalogValueObject*>(&item);
}

}  // namespace

const std::vector<uint32_t>& BaseItemSelectorItemData::WHITE_COLOR() {
    static const std::vector<uint32_t> white = {0xFFFFFF};
    return white;
}

BaseItemSelectorItemData::BaseItemSelectorItemData(Ref<Object> data, std::optional<std::vector<uint32_t>> colors)
    : pData(std::move(data)) {
    // A given list wins even when it is empty: the entry then gets no default colours and
    // `firstColor` answers -1.
    if (colors) {
        pColors = std::move(colors);
    } else if (const auto item = As<BaseCatalogItemValueObject>(pData)) {
        pColors = item->DefaultColors();
    } else {
        pColors = WHITE_COLOR();
    }
}

bool BaseItemSelectorItemData::equals(const Ref<Object>& other) const {
    const auto entry = As<BaseItemSelectorItemData>(other);
    if (!entry) {
        return false;
    }
    if (entry.get() == this) {
        return true;
    }
    const Object* mine = pData.get();
    const Object* theirs = entry->pData.get();
    // Separate objects match here when their exact classes agree. The casts yield null for a null
    // item, so `typeid` is reached only with two real objects.
    if (dynamic_cast<const FakeCatalogItemValueObject*>(mine) &&
        dynamic_cast<const FakeCatalogItemValueObject*>(theirs) && typeid(*mine) == typeid(*theirs)) {
        return true;
    }
    const auto myCreation = As<UserContentValueObject>(pData);
    const auto theirCreation = As<UserContentValueObject>(entry->pData);
    // Two creations are settled by `IsEquals` alone, so their colours play no part.
    if (myCreation && theirCreation) {
        return myCreation->IsEquals(theirCreation);
    }
    // The remaining items compare by address. Two null items pass and go on to the colours.
    if (mine != theirs) {
        return false;
    }
    if (mine && IgnoresColors(*mine)) {
        return true;
    }
    if (pColors.has_value() != entry->pColors.has_value()) {
        return false;
    }
    // Order and length count: {0xFF0000, 0x00FF00} differs from {0x00FF00, 0xFF0000}.
    return !pColors || *pColors == *entry->pColors;
}

// The signed 64-bit result holds every 32-bit colour, so -1 cannot be mistaken for one: 0xFFFFFF
// gives 16777215.
int64_t BaseItemSelectorItemData::firstColor() const {
    return pColors && !pColors->empty() ? static_cast<int64_t>(pColors->front()) : -1;
}

}  // namespace tl
