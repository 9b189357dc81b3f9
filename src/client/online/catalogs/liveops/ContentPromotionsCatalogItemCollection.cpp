/*
 * Decides which promotions the signed-in player should see now and queues their popups. A load
 * splits them into single promotions and groups that share a bundle type. TryToEnqueue() asks for
 * the due ones, which are checked against marks of earlier showings, and MarkAsRead() writes those
 * marks. The marks live in a cache for the login and in a stored map per player and country, so
 * CleanLoginCache() has to run before another player's marks are used.
 */
#include "client/online/catalogs/liveops/ContentPromotionsCatalogItemCollection.h"

#include <ctime>

#include "base/Random.h"
#include "client/commonui/ui/timebased/ContentPromotionPopup.h"
#include "client/config/OSConfig.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/popups/PopupQueueHandler.h"
#include "client/online/catalogs/requirements/RequirementCollection.h"
#include "client/online/connections/sfs/SFSConnection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/utils/storage/SmartSharedObject.h"

namespace tl {

namespace {

constexpr std::string_view PROMOTION_MARKS_SUFFIX = "_content_promotions_visibility_data";

/// The signed-in player's actor id as text; empty without a player.
std::string ActorIdText() {
    const Ref<UserModel>& user = GameModels::pUser;
    return user ? std::to_string(user->ActorId) : std::string();
}

/// The store key of the signed-in player's marks: actor id, country and the suffix.
std::string PromotionMarksKey() {
    // Actor 42 with country "DE" gets "42_DE_content_promotions_visibility_data".
    const Ref<UserModel>& user = GameModels::pUser;
    const std::string country = user ? user->Country.value_or("") : std::string();
    return ActorIdText() + "_" + country + std::string(PROMOTION_MARKS_SUFFIX);
}

// The hour, 0 to 23, in the device's own time zone, unlike the marks, which are compared as UTC
// times.
int32_t DeviceLocalHour() {
    const auto date = OSConfig::GetDeviceDate();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(date);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local.tm_hour;
}

}  // namespace

// Rebuilds every list itself instead of calling the base load, so all of them have to be cleared
// here. Each load makes new objects, and a promotion held from before keeps its old values.
void ContentPromotionsCatalogItemCollection::OnLoadFromObject(const Value& object) {
    mValueObjects.clear();
    mValueObjectsList.clear();
    mBaseList.clear();
    mByUniqueId.clear();
    mBundleGroups.clear();
    catalog::ForEachEntry(object, [this](const std::string& /*key*/, const Value& itemObject) {
        auto promotion = New<ContentPromotionCatalogItemValueObject>();
        promotion->LoadFromObject(itemObject);
        // A grouped promotion goes into its group alone, so it cannot be found by id or unique id.
        if (promotion->BundleType) {
            mBundleGroups[*promotion->BundleType].push_back(promotion);
            return;
        }
        mValueObjectsList.push_back(promotion);
        mValueObjects[promotion->Id] = promotion;
        // `emplace` keeps the first promotion of a repeated unique id, while the assignment above
        // keeps the last of a repeated text id.
        mByUniqueId.emplace(promotion->UniqueId, promotion);
    });
    mBaseList.assign(mValueObjectsList.begin(), mValueObjectsList.end());
}

const ContentPromotionsCatalogItemCollection::PromotionList*
ContentPromotionsCatalogItemCollection::GetBundleGroup(std::string_view bundleType) const {
    const auto found = mBundleGroups.find(bundleType);
    return found == mBundleGroups.end() ? nullptr : &found->second;
}

// Takes every due single promotion, then at most one from each group. The result is a member list
// that the next call empties and fills again, with new random picks.
const ContentPromotionsCatalogItemCollection::PromotionList&
ContentPromotionsCatalogItemCollection::GetForActiveUser() {
    mForActiveUser.clear();
    for (const Ref<ContentPromotionCatalogItemValueObject>& promotion : mValueObjectsList) {
        if (IsDue(*promotion)) {
            mForActiveUser.push_back(promotion);
        }
    }
    for (const auto& [bundleType, group] : mBundleGroups) {
        // A group is created by adding its first promotion, so it is never empty and the random
        // range is at least 1.
        const Ref<ContentPromotionCatalogItemValueObject>& pick =
            group[static_cast<size_t>(RandomCustom::Integer(static_cast<int32_t>(group.size())))];
        // If the pick is not due, the group offers nothing this time; no other member is tried.
        if (IsDue(*pick)) {
            mForActiveUser.push_back(pick);
        }
    }
    return mForActiveUser;
}

// The buy rules are validated last, only for promotions that are purchasable and visible.
bool ContentPromotionsCatalogItemCollection::IsDue(ContentPromotionCatalogItemValueObject& promotion) {
    return promotion.Purchasable && IsVisibleNow(promotion) && promotion.BuyRules()->Validate();
}

// Every-login promotions need just the login cache; the other kinds depend on the stored marks. A
// missing or unknown visibility is never shown.
bool ContentPromotionsCatalogItemCollection::IsVisibleNow(const ContentPromotionCatalogItemValueObject& promotion) {
    using Promotion = ContentPromotionCatalogItemValueObject;
    const std::string key = MarkKey(promotion);
    const std::optional<std::string>& visibility = promotion.Visibility;
    if (visibility == Promotion::VISIBILITY_EVERY_LOGIN) {
        return !mLoginCache.contains(key);
    }
    // Without room to write, a new mark could not be stored and the promotion would come back too
    // soon, so it is held back.
    if (!SmartSharedObject::HasRoomToWrite()) {
        return false;
    }
    const Value& marks = StoredMarks();
    const bool marked = marks.has(key);
    const double sinceMark = SFSConnection::GetLocalUtcTime() - marks.get(key).asNumber();
    if (visibility == Promotion::VISIBILITY_ONCE_PER_DEVICE) {
        return !marked;
    }
    // A day is counted from the mark, not by calendar date: marked at 15:00, the promotion is
    // still hidden at 14:00 the next day and returns at 15:00.
    if (visibility == Promotion::VISIBILITY_DAILY) {
        return !marked || sinceMark >= ONE_DAY_MS;
    }
    if (visibility == Promotion::VISIBILITY_DAILY_AFTERNOON) {
        return sinceMark >= ONE_DAY_MS && DeviceLocalHour() >= AFTERNOON_FROM_HOUR;
    }
    return false;
}

void ContentPromotionsCatalogItemCollection::TryToEnqueue(const Ref<PopupQueueHandler>& queue) {
    if (!queue) {
        return;
    }
    // A promotion without pages would open empty: it is not queued.
    for (const Ref<ContentPromotionCatalogItemValueObject>& promotion : GetForActiveUser()) {
        if (!promotion->Entries().empty()) {
            queue->AddPopup(ClassOf<BasePopup>::Of<ContentPromotionPopup>(), ClassOf<BasePopupTransition>(),
                            ContentPromotionPopup::ParamsFor(promotion), PopupManager::TOP_LAYER,
                            PopupManager::DOCK_CENTER);
        }
    }
}

// Marks both places whatever the visibility. `marks` refers to the cached map, so later checks see
// the new time at once, and SetObject() then stores the whole map.
void ContentPromotionsCatalogItemCollection::MarkAsRead(const ContentPromotionCatalogItemValueObject& promotion) {
    const std::string key = MarkKey(promotion);
    Value& marks = StoredMarks();
    marks.set(key, Value(SFSConnection::GetLocalUtcTime()));
    mLoginCache.insert(key);
    SmartSharedObject::SetObject(PromotionMarksKey(), marks);
}

// Every-login promotions become visible again, and the next StoredMarks() reads the map of the
// player signed in by then. Without the reset, the old player's marks would be saved under the new
// player's key.
void ContentPromotionsCatalogItemCollection::CleanLoginCache() {
    mLoginCache.clear();
    mStoreCache.reset();
}

// Promotions of one group share a mark, so reading one counts for all of them. For actor 42, a
// promotion of bundle type "sale" gives "42sale"; without a bundle type its own id is used.
std::string ContentPromotionsCatalogItemCollection::MarkKey(const ContentPromotionCatalogItemValueObject& promotion) {
    return ActorIdText() + promotion.BundleType.value_or(promotion.Id);
}

// Reads the store once and then serves the cached map; a stored value that is not a map counts as
// no marks. The reference is invalid after CleanLoginCache().
Value& ContentPromotionsCatalogItemCollection::StoredMarks() {
    if (!mStoreCache) {
        Value stored = SmartSharedObject::GetObject(PromotionMarksKey());
        mStoreCache = stored.isMap() ? stored : Value::MakeMap();
    }
    return *mStoreCache;
}

}  // namespace tl
