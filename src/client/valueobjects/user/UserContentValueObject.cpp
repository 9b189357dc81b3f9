/*
 * Carries what the kinds of player content have in common: owner lookup, snapshot and thread keys,
 * copying, comparison and likes. Clone and CopyFrom handle the common fields and then call OnClone
 * or OnCopyFrom, where derived classes add their own. Statistics are cloned in both, so two
 * records do not share a collection. Like and Unlike change the record first and then pass it to
 * the cache updater.
 */
#include "client/valueobjects/user/UserContentValueObject.h"

#include <string>

#include "base/Numbers.h"
#include "base/Value.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/social/SocialModel.h"
#include "client/online/services/content/ContentGroup.h"
#include "client/online/services/snapshot/SnapshotContent.h"
#include "client/social/HalvaneLoginUtils.h"
#include "client/social/IFriend.h"
#include "client/utils/actions/GameAction.h"
#include "client/utils/collections/KeyValueCollection.h"
#include "client/utils/content/UserContentCacheUpdater.h"

namespace tl {

namespace {

constexpr std::string_view LIKES_STAT = "Likes";

}  // namespace

// Stats exists from the start because Like, Unlike and CleanForCloning use it without a null
// check; Clone and CopyFrom also put a new collection in place of a null one.
UserContentValueObject::UserContentValueObject() : Stats(New<KeyValueCollection>(true)) {}

void UserContentValueObject::setEditorBackgroundColors(std::optional<std::vector<uint32_t>> colors) {
    mEditorBackgroundColors = std::move(colors);
}

// Only a profile that was found is remembered. A miss returns null and is looked up again on the
// next call, so the owner can still turn up once the social cache holds it.
Ref<IFriend> UserContentValueObject::ownerProfile() {
    if (mOwnerProfile) {
        return mOwnerProfile;
    }
    Ref<IFriend> profile =
        GameModels::pSocialModel ? GameModels::pSocialModel->GetUserFromCache(OwnerProfileId) : Ref<IFriend>();
    if (!profile) {
        return nullptr;
    }
    profile->setSite(ContentSocialRegion);
    // The name stored with the content only fills a gap; a name the profile already has is kept.
    if (!profile->name()) {
        profile->setName(OwnerName);
    }
    mOwnerProfile = profile;
    return profile;
}

std::string UserContentValueObject::SnapshotURL() const {
    // The lookup takes a reference to a non-const object, hence the cast in this const method.
    const std::optional<SnapshotContent> snapshot =
        SnapshotContent::FromContent(Ref<UserContentValueObject>(const_cast<UserContentValueObject*>(this)));
    return snapshot ? snapshot->toString() : std::string();
}

bool UserContentValueObject::isOwn() const {
    // With nobody signed in, no content counts as own.
    return GameModels::pUser && OwnerId == GameModels::pUser->ActorId;
}

// Joins culture, content type and id with bars. An unknown type leaves the middle part empty but
// keeps both bars, so the id is still the third part.
std::string UserContentValueObject::threadId() const {
    const std::string country = GameModels::pUser ? GameModels::pUser->Country.value_or("") : std::string();
    const std::optional<std::string_view> type = ContentGroup::GetContentTypeByValueObject(
        Ref<UserContentValueObject>(const_cast<UserContentValueObject*>(this)));
    return HalvaneLoginUtils::getCulture(country) + "|" + std::string(type.value_or("")) + "|" +
           std::to_string(ContentId);
}

Ref<UserContentValueObject> UserContentValueObject::newInstance() const {
    return New<UserContentValueObject>();
}

Ref<UserContentValueObject> UserContentValueObject::Clone() const {
    // The virtual factory decides the class of the copy; a derived class that does not override it
    // would get a copy of its parent's class.
    Ref<UserContentValueObject> copy = newInstance();
    copy->Public = Public;
    copy->OwnerId = OwnerId;
    copy->OwnerLevel = OwnerLevel;
    copy->ContentId = ContentId;
    copy->ContentName = ContentName;
    copy->ModifiedOn = ModifiedOn;
    copy->CreatedOn = CreatedOn;
    copy->Stats = Stats ? Stats->Clone() : New<KeyValueCollection>(true);
    copy->Deleted = Deleted;
    copy->mEditorBackgroundColors = mEditorBackgroundColors;
    copy->ContentSocialRegion = ContentSocialRegion;
    copy->ContentVersion = ContentVersion;
    copy->HasLiked = HasLiked;
    copy->LayoutId = LayoutId;
    copy->ItemSelectorData = ItemSelectorData;
    copy->mCameraData = mCameraData;
    // Runs last, so an override finds the common fields filled and may replace them.
    OnClone(*copy);
    return copy;
}

void UserContentValueObject::CopyFrom(const UserContentValueObject& content) {
    Public = content.Public;
    OwnerId = content.OwnerId;
    ContentId = content.ContentId;
    ContentName = content.ContentName;
    ContentSocialRegion = content.ContentSocialRegion;
    ContentVersion = content.ContentVersion;
    ModifiedOn = content.ModifiedOn;
    CreatedOn = content.CreatedOn;
    Stats = content.Stats ? content.Stats->Clone() : New<KeyValueCollection>(true);
    HasLiked = content.HasLiked;
    LayoutId = content.LayoutId;
    Deleted = content.Deleted;
    mEditorBackgroundColors = content.mEditorBackgroundColors;
    // Empty selector data in the source does not wipe what this record holds, unlike the other
    // fields, which are overwritten even by empty values.
    if (!content.ItemSelectorData.empty()) {
        ItemSelectorData = content.ItemSelectorData;
    }
    mCameraData = content.mCameraData;
    OnCopyFrom(content);
}

bool UserContentValueObject::CompareAndApplyStats(const Ref<UserContentValueObject>& newContent) {
    // Compared with itself, the record reports a change without looking, as there is no older
    // state left to compare.
    if (newContent.get() == this) {
        return true;
    }
    if (!newContent || !Stats || !newContent->Stats || !newContent->Stats->pValuesList) {
        return false;
    }
    bool changed = false;
    // Works on a copy of the entry list, so the loop does not depend on what happens to the
    // original while values are set.
    const KeyValueCollection::Entries entries = *newContent->Stats->pValuesList;
    for (const auto& entry : entries) {
        const int32_t fresh = ToInt32(entry->pValue);
        // Only differing values are written: 10 stored and 12 received stores 12 and returns true.
        // Keys that the new content lacks keep their value.
        if (fresh != ToInt32(Stats->GetValue(entry->pKey))) {
            Stats->SetKeyValue(entry->pKey, fresh);
            changed = true;
        }
    }
    return changed;
}

// Strict identity by kind, id and region. An unsaved record equals nothing, not even itself,
// because unsaved records share one id.
bool UserContentValueObject::IsEquals(const Ref<UserContentValueObject>& content) const {
    return content && content->GetClass() == GetClass() && ContentId != UNSAVED_CONTENT_ID &&
           ContentId == content->ContentId && ContentSocialRegion == content->ContentSocialRegion;
}

// Compares the id alone, so records of different kinds or regions match if their ids do, and so do
// two unsaved ones.
bool UserContentValueObject::Equals(const Ref<UserContentValueObject>& content) const {
    return content && content->ContentId == ContentId;
}

void UserContentValueObject::Like() {
    // Makes a repeated call harmless: the count rises once until Unlike is called.
    if (HasLiked) {
        return;
    }
    Stats->AddValue(LIKES_STAT, 1);
    // Set before the action and the cache update, so that both see the record as liked.
    HasLiked = true;
    Ref<UserContentValueObject> self(this);
    const Ref<ContentGroup> group = ContentGroup::GetByContent(self);
    // The action is dispatched even if no group is found, then with an empty value.
    GameAction::LIKE_CONTENT->DispatchWithParams(group ? Value(group) : Value());
    UserContentCacheUpdater::UpdateUserContentValueObject(self);
}

// Mirrors Like on the count, the flag and the cache, but dispatches no game action.
void UserContentValueObject::Unlike() {
    if (!HasLiked) {
        return;
    }
    Stats->AddValue(LIKES_STAT, -1);
    HasLiked = false;
    UserContentCacheUpdater::UpdateUserContentValueObject(Ref<UserContentValueObject>(this));
}

// The id becomes the unsaved one, so IsEquals no longer matches the record with its origin. Stats
// is emptied in place, which affects whoever else holds that collection; call this on the copy.
void UserContentValueObject::CleanForCloning() {
    ContentId = UNSAVED_CONTENT_ID;
    mEditorBackgroundColors.reset();
    Stats->Clean();
}

}  // namespace tl
