#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "base/CustomSignal.h"

namespace tl {

class UserContentValueObject;
class UserPhotoValueObject;
class UserVehicleValueObject;

/// The player's own creation records of one kind, once per content id: a record stays the same object while its
/// id is held, and newer data is copied into it.
class UserContentCollection : public virtual Object {
public:
    using Records = std::vector<Ref<UserContentValueObject>>;

    /// The held record with that content id, or null.
    Ref<UserContentValueObject> Get(int32_t contentId) const;
    /// Stores a new id's record and announces it; copies a held id's data into the held record silently.
    /// Returns the held record.
    Ref<UserContentValueObject> AddOrUpdate(const Ref<UserContentValueObject>& record);
    /// The same merge for each record of a list, without any signal.
    void LoadFromList(const Records& records);
    void Remove(int32_t contentId);
    int32_t GetIndex(const Ref<UserContentValueObject>& record) const;
    int32_t GetTotal() const { return static_cast<int32_t>(mList.size()); }
    bool IsEmpty() const { return mList.empty(); }
    bool AnyNotFullyUpgraded() const;
    /// Sorts the held list by modification, newest first, and returns a copy of it.
    Records GetSortByTimestamp();
    /// The most recently modified record (sorting the held list), or null.
    virtual Ref<UserContentValueObject> GetLastModified();
    const Records& list() const { return mList; }
    /// Created on first access.
    const Ref<CustomSignal<>>& changed();
    bool HasChangedSignal() const { return bool(mChanged); }
    /// Empties the records; the signal and its listeners stay.
    void Dispose();

private:
    Ref<UserContentValueObject> merge(const Ref<UserContentValueObject>& record, bool announce);
    void dispatchChanged();

    std::map<int32_t, Ref<UserContentValueObject>> mById;
    Records mList;
    Ref<CustomSignal<>> mChanged;
};

/// The player's robots.
class UserVehiclesCollection final : public UserContentCollection {
public:
    Ref<UserVehicleValueObject> GetVehicle(int32_t contentId) const;
    Ref<UserVehicleValueObject> AddOrUpdateVehicle(const Ref<UserVehicleValueObject>& record);
};

/// The player's photos, newest last.
class UserPhotosCollection final : public UserContentCollection {
public:
    Ref<UserPhotoValueObject> AddOrUpdatePhoto(const Ref<UserPhotoValueObject>& record);
    /// The most recently added photo, without sorting; null when none.
    Ref<UserContentValueObject> GetLastModified() override;
};

}  // namespace tl
