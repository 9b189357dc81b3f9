/*
 * Keeps records in a map for lookup by id and in a list for order, both pointing at the same
 * objects. Additions run through one merge, which decides between storing a new record and
 * refreshing the held one, so the two containers stay in step. The change signal reports only
 * records that join or leave; sorting, bulk loading and data copied into a held record stay
 * silent.
 */
#include "client/online/models/content/UserContentCollection.h"

#include <algorithm>

#include "client/valueobjects/user/UserPhotoValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"

namespace tl {

Ref<UserContentValueObject> UserContentCollection::Get(int32_t contentId) const {
    const auto found = mById.find(contentId);
    return found == mById.end() ? nullptr : found->second;
}

// Null is ignored and returned as null. Callers should go on with the returned object, because for
// a known id that is the held one and not the record they passed in.
Ref<UserContentValueObject> UserContentCollection::merge(const Ref<UserContentValueObject>& record, bool announce) {
    if (!record) {
        return nullptr;
    }
    if (Ref<UserContentValueObject> held = Get(record->ContentId)) {
        // Passing in the held record itself is allowed; there is then nothing to copy.
        if (held != record) {
            held->CopyFrom(*record);
        }
        return held;
    }
    mById.emplace(record->ContentId, record);
    mList.push_back(record);
    if (announce) {
        dispatchChanged();
    }
    return record;
}

Ref<UserContentValueObject> UserContentCollection::AddOrUpdate(const Ref<UserContentValueObject>& record) {
    return merge(record, true);
}

void UserContentCollection::LoadFromList(const Records& records) {
    for (const Ref<UserContentValueObject>& record : records) {
        merge(record, false);
    }
}

void UserContentCollection::Remove(int32_t contentId) {
    const auto found = mById.find(contentId);
    if (found == mById.end()) {
        return;
    }
    // Keeps the record alive and at hand for the list search, since erasing the map entry makes
    // the iterator invalid.
    const Ref<UserContentValueObject> held = found->second;
    mById.erase(found);
    std::erase(mList, held);
    dispatchChanged();
}

// Compares object identity, not ids: another object with the same content id gives -1. An index is
// good only until the list is next sorted or shortened.
int32_t UserContentCollection::GetIndex(const Ref<UserContentValueObject>& record) const {
    const auto found = std::ranges::find(mList, record);
    return found == mList.end() ? -1 : static_cast<int32_t>(found - mList.begin());
}

bool UserContentCollection::AnyNotFullyUpgraded() const {
    return std::ranges::any_of(mList, [](const auto& record) { return record && !record->IsFullyUpgraded(); });
}

UserContentCollection::Records UserContentCollection::GetSortByTimestamp() {
    // Stable, so records with equal times keep their order; times 10, 30, 20 become 30, 20, 10.
    // The null case keeps the ordering consistent by placing nulls first.
    std::ranges::stable_sort(mList, [](const Ref<UserContentValueObject>& a, const Ref<UserContentValueObject>& b) {
        if (!a || !b) {
            return !a && b;
        }
        return a->ModifiedOn > b->ModifiedOn;
    });
    return mList;
}

Ref<UserContentValueObject> UserContentCollection::GetLastModified() {
    if (mList.empty()) {
        return nullptr;
    }
    if (mList.size() == 1) {
        return mList.front();
    }
    return GetSortByTimestamp().front();
}

const Ref<CustomSignal<>>& UserContentCollection::changed() {
    if (!mChanged) {
        mChanged = CustomSignal<>::getSignal();
    }
    return mChanged;
}

// The signal may not exist yet, as it is created only when somebody asks for it.
void UserContentCollection::dispatchChanged() {
    if (mChanged && !mChanged->isEmpty()) {
        mChanged->dispatch();
    }
}

void UserContentCollection::Dispose() {
    mById.clear();
    mList.clear();
}

Ref<UserVehicleValueObject> UserVehiclesCollection::GetVehicle(int32_t contentId) const {
    return As<UserVehicleValueObject>(Get(contentId));
}

Ref<UserVehicleValueObject> UserVehiclesCollection::AddOrUpdateVehicle(const Ref<UserVehicleValueObject>& record) {
    return As<UserVehicleValueObject>(AddOrUpdate(record));
}

Ref<UserPhotoValueObject> UserPhotosCollection::AddOrUpdatePhoto(const Ref<UserPhotoValueObject>& record) {
    return As<UserPhotoValueObject>(AddOrUpdate(record));
}

// Relies on the list still being in the order of arrival, where a new photo goes to the end; a
// refreshed photo keeps its place.
Ref<UserContentValueObject> UserPhotosCollection::GetLastModified() {
    return list().empty() ? nullptr : list().back();
}

}  // namespace tl
