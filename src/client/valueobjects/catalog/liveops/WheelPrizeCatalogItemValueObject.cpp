/*
 * Loads the prizes and the slices of the wheel, resolving the item each one names during the load
 * itself. The catalogues that hold those items therefore have to be filled beforehand. A prize
 * also borrows its item's view id and name, while a slice just keeps the item.
 */
#include "client/valueobjects/catalog/liveops/WheelPrizeCatalogItemValueObject.h"

#include "client/online/catalogs/CatalogObjectReader.h"
#include "client/online/catalogs/CatalogSpace.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/services/BuyType.h"

namespace tl {

namespace {

/// The item named by "ContentId" in the space named by "ContentType", or null.
Ref<BaseCatalogItemValueObject> ResolveWheelItem(const Value& object) {
    const auto spaceName = catalog::ReadText(object, "ContentType");
    const auto contentId = catalog::ReadText(object, "ContentId");
    CatalogSpace* space = spaceName ? CatalogSpace::FromString(*spaceName) : nullptr;
    // A missing content type, a space name that resolves to null or a missing content id each end
    // here, before the catalogues are asked.
    if (!space || !contentId) {
        return nullptr;
    }
    return CatalogsModel::GetGameContentBy(*contentId, space);
}

}  // namespace

void WheelPrizeCatalogItemValueObject::LoadFromObject(const Value& object) {
    using namespace catalog;
    BaseCatalogItemValueObject::LoadFromObject(object);
    WheelSeasonId = ReadInt(object, "WheelSeasonId");
    RewardType = ReadText(object, "RewardType");
    ContentType = ReadText(object, "ContentType");
    Amount = ReadInt(object, "Amount");
    Repeatable = ReadBool(object, "Repeatable");
    // There is no later retry: an item not found now stays null until the row is loaded again.
    Item = ResolveWheelItem(object);
    if (Item) {
        // View id and name are copied at this moment, whereas VideoViewId asks the item at each
        // call.
        setViewId(Item->ViewId());
        Name = Item->Name;
    } else {
        // This relies on the base load having run; the view id is left as that load set it.
        Name = Id;
    }
}

std::string WheelPrizeCatalogItemValueObject::VideoViewId() const {
    return Item ? Item->VideoViewId() : BaseCatalogItemValueObject::VideoViewId();
}

const BuyType* WheelPrizeCatalogItemValueObject::GetBuyType() const {
    // Points to a shared static object, which the caller must not delete.
    return &BuyType::WHEEL_PRIZES;
}

void WheelRewardCatalogItemValueObject::LoadFromObject(const Value& object) {
    using namespace catalog;
    BaseCatalogItemValueObject::LoadFromObject(object);
    WheelSeasonId = ReadInt(object, "WheelSeasonId");
    SliceIndex = ReadInt(object, "SliceIndex");
    VipWheel = ReadBool(object, "VipWheel");
    RewardType = ReadText(object, "RewardType");
    Amount = ReadInt(object, "Amount");
    RewardItem = ResolveWheelItem(object);
}

}  // namespace tl
