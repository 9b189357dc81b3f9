#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "base/Ref.h"

namespace tl {

class UserContentValueObject;

/// A list of the player's creation records of one kind.
class UserContentCollection final : public virtual Object {
public:
    int32_t GetTotal() const { return mTotal; }
    void SetTotal(int32_t total) { mTotal = total; }

    /// The held record with that content id, or null.
    Ref<UserContentValueObject> Get(int32_t contentId) const;
    /// Holds a record, replacing one with the same content id.
    void Add(const Ref<UserContentValueObject>& record);
    /// Drops the record with that content id; false when none is held.
    bool Remove(int32_t contentId);
    const std::vector<Ref<UserContentValueObject>>& records() const { return mRecords; }

private:
    int32_t mTotal = 0;
    std::vector<Ref<UserContentValueObject>> mRecords;
};

/// The player's creations: the counts by content group and the robot list.
class UserContentModel final : public virtual Object {
public:
    UserContentModel();

    /// The count stored for a content group's value; 0 when none.
    int32_t GetCreatedContentCountOf(int32_t group) const;
    void SetCreatedContentCountOf(int32_t group, int32_t count);
    /// Lowers the count of a group by one and drops it at 0; nothing when the group has no count.
    void DecreaseContentCreated(int32_t group);
    bool HasCreatedContentOf(int32_t group) const { return GetCreatedContentCountOf(group) > 0; }

    Ref<UserContentCollection> Vehicles;
    Ref<UserContentCollection> Photos;

private:
    std::map<int32_t, int32_t> mCreatedCounts;
};

}  // namespace tl
