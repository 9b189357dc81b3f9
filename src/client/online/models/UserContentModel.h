#pragma once

#include <cstdint>
#include <map>

#include "base/Ref.h"

namespace tl {

/// A list of the player's creation records of one kind.
class UserContentCollection final : public virtual Object {
public:
    int32_t GetTotal() const { return mTotal; }
    void SetTotal(int32_t total) { mTotal = total; }

private:
    int32_t mTotal = 0;
};

/// The player's creations: the counts by content group and the robot list.
class UserContentModel final : public virtual Object {
public:
    UserContentModel();

    /// The count stored for a content group's value; 0 when none.
    int32_t GetCreatedContentCountOf(int32_t group) const;
    void SetCreatedContentCountOf(int32_t group, int32_t count);

    Ref<UserContentCollection> Vehicles;

private:
    std::map<int32_t, int32_t> mCreatedCounts;
};

}  // namespace tl
