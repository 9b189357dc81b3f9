/*
 * Turns the server's list of pending rewards into value objects and tells listeners when that list
 * changes. FillWith replaces the whole list and stamps the time, NeedsUpdate compares that stamp
 * with the current frame time, and MarkForUpdate erases the stamp so that the next check asks for
 * a fetch. The has-any flag is kept apart from the list, so a reward can be announced before the
 * list has arrived.
 */
#include "client/online/models/progress/CollectsModel.h"

#include <algorithm>
#include <string_view>

#include "client/app/DeltaTime.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/progress/CollectValueObject.h"
#include "client/online/models/progress/VipModel.h"
#include "client/online/services/content/ContentGroup.h"
#include "client/utils/collections/KeyValueCollection.h"
#include "protocol/WireValue.h"

namespace tl {

namespace {

constexpr std::string_view KEY_ITEMS = "i";
constexpr std::string_view KEY_HAS_ANY = "ha";
constexpr std::string_view KEY_TYPE = "l";
constexpr std::string_view KEY_COUNT = "n";
constexpr std::string_view KEY_XP = "x";
constexpr std::string_view KEY_SOFT = "s";
constexpr std::string_view KEY_HARD = "h";
constexpr std::string_view KEY_CLAIMED = "cl";
constexpr std::string_view KEY_EXPIRES = "e";
constexpr std::string_view KEY_CHILDREN = "cc";
constexpr std::string_view KEY_GIVERS = "v";
constexpr std::string_view KEY_CHILD_GUID = "u";
constexpr std::string_view KEY_CHILD_GROUP = "ct";
constexpr std::string_view KEY_CHILD_NAME = "cn";
constexpr std::string_view KEY_CHILD_VERSION = "cv";
constexpr std::string_view KEY_CHILD_MODIFIED = "cm";
constexpr std::string_view KEY_CHILD_CONTENT = "f";
constexpr std::string_view KEY_CHILD_SENDER = "r";

Ref<CollectValueObject> ReadChildCollect(const WireObject& child) {
    auto collect = New<CollectValueObject>();
    collect->CollectType = child.getInt(KEY_TYPE);
    collect->Xp = child.getInt(KEY_XP);
    collect->Soft = child.getInt(KEY_SOFT);
    collect->Hard = child.getInt(KEY_HARD);
    collect->Guid = child.getText(KEY_CHILD_GUID);
    collect->contentGroup = ContentGroup::GetByValue(child.getInt(KEY_CHILD_GROUP));
    collect->ContentName = child.getText(KEY_CHILD_NAME);
    collect->ContentVersion = child.getInt(KEY_CHILD_VERSION);
    collect->ContentModifiedOn = child.getInt(KEY_CHILD_MODIFIED);
    collect->ContentId = child.getInt(KEY_CHILD_CONTENT);
    collect->SenderProfileId = child.getText(KEY_CHILD_SENDER);
    return collect;
}

Ref<CollectValueObject> ReadCollect(const WireObject& element) {
    auto collect = New<CollectValueObject>();
    collect->CollectType = element.getInt(KEY_TYPE);
    const WireValue::Array& children = element.getArray(KEY_CHILDREN);
    // ChildCollects stays unset, not empty, when the entry has no children.
    if (!children.empty()) {
        collect->ChildCollects.emplace();
        for (const WireValue& childValue : children) {
            const WireObject& child = childValue.asObject();
            Ref<CollectValueObject> single = ReadChildCollect(child);
            auto sender = CollectSenderValueObject::createFromProfileId(single->SenderProfileId);
            sender->SetCollectType(collect->CollectType);
            // Children and their senders are pushed in step, so Senders[i], ChildCollects[i] and
            // EntityIds[i] belong together for the children; the givers read further down follow
            // after them. With two children and one giver, Senders holds three items and EntityIds
            // two.
            collect->Senders.push_back(sender);
            collect->ChildCollects->push_back(single);
            collect->EntityIds.push_back(single->ContentId);
        }
    }
    collect->NumberOfCollects = element.getInt(KEY_COUNT);
    collect->Xp = element.getInt(KEY_XP);
    collect->Soft = element.getInt(KEY_SOFT);
    collect->Hard = element.getInt(KEY_HARD);
    collect->Claimed = element.getBool(KEY_CLAIMED);
    // A missing key must give -1, the mark for no expiry, so its presence is tested before
    // reading.
    collect->ExpiresAt = element.containsKey(KEY_EXPIRES) ? static_cast<double>(element.getLong(KEY_EXPIRES)) : -1;
    for (const WireValue& giver : element.getArray(KEY_GIVERS)) {
        auto sender = CollectSenderValueObject::CreateFromSFSObject(giver.asObject());
        sender->SetCollectType(collect->CollectType);
        collect->Senders.push_back(sender);
    }
    return collect;
}

}  // namespace

CollectsModel::CollectsModel() : Changed(New<CustomSignal<>>()) {}

void CollectsModel::dispatchChanged() {
    if (!Changed->isEmpty()) {
        Changed->dispatch();
    }
}

void CollectsModel::FillWith(const WireObject& reply) {
    pValues.clear();
    // Stamped before the signal goes out, so a listener that calls NeedsUpdate already sees the
    // new time.
    mLastFillTime = DeltaTime::pLastTime;
    const bool vip = GameModels::pUser && GameModels::pUser->Vip->IsVip();
    for (const WireValue& element : reply.getArray(KEY_ITEMS)) {
        const WireObject& entry = element.asObject();
        // VIP status is read once per reply and counts as false without a user, so a VIP entry
        // dropped here stays absent until a later fill.
        if (entry.getInt(KEY_TYPE) == CollectValueObject::VIP_COLLECT_TYPE && !vip) {
            continue;
        }
        pValues.push_back(ReadCollect(entry));
    }
    dispatchChanged();
}

void CollectsModel::FillHasAny(const WireObject& reply) {
    mHasAny = reply.getBool(KEY_HAS_ANY);
}

bool CollectsModel::NeedsUpdate() const {
    // Zero stands for never filled or marked stale. A list filled at 50000 becomes due at 170000.
    return mLastFillTime == 0 || DeltaTime::pLastTime - mLastFillTime >= TIME_TO_UPDATE;
}

void CollectsModel::MarkForUpdate() {
    mLastFillTime = 0;
    mHasAny = true;
    dispatchChanged();
}

bool CollectsModel::Remove(const Ref<CollectValueObject>& collect) {
    const auto found = std::ranges::find(pValues, collect);
    if (!collect || found == pValues.end()) {
        return false;
    }
    pValues.erase(found);
    // Removing the last entry also drops the flag; otherwise HasAny could still report a reward
    // with an empty list.
    mHasAny = !pValues.empty();
    dispatchChanged();
    return true;
}

// Uses the entries' own amounts; those of ChildCollects are not added. Two entries with 50 and 30
// Xp give an "xp" of 80.
Ref<KeyValueCollection> CollectsModel::GetCombinedMonetaryTypes() const {
    int32_t xp = 0;
    int32_t soft = 0;
    int32_t hard = 0;
    for (const Ref<CollectValueObject>& collect : pValues) {
        xp += collect->Xp;
        soft += collect->Soft;
        hard += collect->Hard;
    }
    auto sums = New<KeyValueCollection>(true);
    sums->SetKeyValue("xp", xp);
    sums->SetKeyValue("soft", soft);
    sums->SetKeyValue("hard", hard);
    return sums;
}

// Sends no signal; the zero stamp makes NeedsUpdate true for whoever uses the model next.
void CollectsModel::Clean() {
    pValues.clear();
    mHasAny = false;
    mLastFillTime = 0;
}

}  // namespace tl
