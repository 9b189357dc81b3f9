/*
 * Merges an incoming content record into the player's cached list, or takes a deleted one out,
 * then tells listeners through two shared signals. Both entry points first check that the record
 * is the player's own, then pick the list by the record's class. The cache changes before the
 * dispatch, so a listener that reads it sees the new state. Records that fail the check skip the
 * cache but are still dispatched.
 */
#include "client/utils/content/UserContentCacheUpdater.h"

#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/content/UserContentCollection.h"
#include "client/online/models/content/UserContentModel.h"
#include "client/online/services/content/ContentGroup.h"
#include "client/valueobjects/user/UserContentValueObject.h"
#include "client/valueobjects/user/UserPhotoValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"

namespace tl {

const Ref<UserContentCacheUpdater::ContentSignal> UserContentCacheUpdater::ContentChanged = New<ContentSignal>();
const Ref<UserContentCacheUpdater::ContentSignal> UserContentCacheUpdater::ContentDeleted = New<ContentSignal>();

namespace {

// Whether the record is one of the player's own creations stored in the player's own region.
bool IsOwnCachedContent(const Ref<UserContentValueObject>& content) {
    const Ref<UserModel>& user = GameModels::pUser;
    return content && user && content->isOwn() && content->ContentSocialRegion == user->Country.value_or("");
}

// The cached list of the record's kind: robots and photos only.
Ref<UserContentCollection> CachedListOf(const Ref<UserContentValueObject>& content) {
    // Uses the user without testing it, so callers must run IsOwnCachedContent first, which is
    // false when there is no user.
    const Ref<UserContentModel>& model = GameModels::pUser->Content;
    if (!model) {
        return nullptr;
    }
    if (As<UserVehicleValueObject>(content)) {
        return model->Vehicles;
    }
    if (As<UserPhotoValueObject>(content)) {
        return model->Photos;
    }
    return nullptr;
}

}  // namespace

void UserContentCacheUpdater::UpdateUserContentValueObject(const Ref<UserContentValueObject>& content) {
    Ref<UserContentValueObject> shown = content;
    if (IsOwnCachedContent(content)) {
        if (Ref<UserContentCollection> list = CachedListOf(content)) {
            if (Ref<UserContentValueObject> cached = list->Get(content->ContentId)) {
                cached->CompareAndApplyStats(content);
                // Listeners get the merged cached object, not the arriving copy; a record that is
                // not in the list is passed on as it came and is not added.
                shown = cached;
            }
        }
    }
    if (!ContentChanged->isEmpty()) {
        ContentChanged->dispatch(shown);
    }
}

void UserContentCacheUpdater::DeleteUserContentValueObject(const Ref<UserContentValueObject>& content) {
    if (IsOwnCachedContent(content)) {
        if (Ref<UserContentCollection> list = CachedListOf(content)) {
            list->Remove(content->ContentId);
        }
        // The created count goes by group and does not depend on the list, so it drops even when
        // the record's kind has no cached list.
        if (Ref<ContentGroup> group = ContentGroup::GetByContent(content)) {
            GameModels::pUser->Content->DecreaseContentCreated(group->value);
        }
    }
    if (!ContentDeleted->isEmpty()) {
        ContentDeleted->dispatch(content);
    }
}

}  // namespace tl
