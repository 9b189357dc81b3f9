/*
 * Reads a VIP product row into plain fields and derives the reward amounts and the bundle's items
 * from them on demand. Both derived values are cached in the object, and loading clears the caches
 * so that a reloaded product does not answer with the former row's data.
 */
#include "client/valueobjects/catalog/liveops/VipProductCatalogItemValueObject.h"

#include <limits>

#include "client/online/catalogs/CatalogObjectReader.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/liveops/BundleCatalogItemCollection.h"
#include "client/utils/collections/KeyValueCollection.h"
#include "client/valueobjects/catalog/BundleCatalogItemValueObject.h"

namespace tl {

void VipProductCatalogItemValueObject::LoadFromObject(const Value& object) {
    using namespace catalog;
    BaseCatalogItemValueObject::LoadFromObject(object);
    Category = ReadText(object, "Category");
    RawReward = ReadText(object, "Reward");
    RawEffects = ReadText(object, "Effects");
    RawDailyRewardHard = ReadText(object, "DailyRewardHard");
    RawDailyRewardSoft = ReadText(object, "DailyRewardSoft");
    Tier = ReadText(object, "Tier");
    ContentId = ReadText(object, "ContentId");
    // NaN marks a missing duration. It compares unequal even to itself, so test for it with
    // std::isnan.
    DurationDays = ReadNumber(object, "DurationDays", std::numeric_limits<double>::quiet_NaN());
    RewardBundleId = ReadText(object, "RewardBundleId");
    mReward = nullptr;
    mExtraContent.reset();
}

const Ref<KeyValueCollection>& VipProductCatalogItemValueObject::Reward() {
    if (!mReward) {
        mReward = KeyValueCollection::CreateFromString(RawReward.value_or(""), true);
    }
    return mReward;
}

const std::optional<std::vector<Ref<BaseCatalogItemValueObject>>>& VipProductCatalogItemValueObject::GetExtraContent() {
    // An engaged but empty list counts as resolved and is returned without another lookup.
    if (mExtraContent || !RewardBundleId) {
        return mExtraContent;
    }
    const auto bundle =
        As<BundleCatalogItemValueObject>(CatalogsModel::pBundleCatalog->GetBaseValueObject(*RewardBundleId));
    // The cache stays disengaged here, so the next call tries the bundle catalogue again.
    if (!bundle) {
        return mExtraContent;
    }
    mExtraContent.emplace();
    for (const Ref<BundleCatalogItemEntry>& entry : bundle->pEntries) {
        // Entries without an entity are skipped: a bundle of three entries, one of them
        // unresolved, gives two items.
        if (const Ref<BaseCatalogItemValueObject>& item = entry->entity) {
            mExtraContent->push_back(item);
        }
    }
    return mExtraContent;
}

}  // namespace tl
