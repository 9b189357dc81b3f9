#pragma once

#include <cstdint>
#include <map>

#include "base/Callback.h"
#include "base/CustomSignal.h"

namespace tl {

class UserContentValueObject;
class UserPhotosCollection;
class UserVehiclesCollection;
class WireObject;

/// What the client knows of the player's own creations: the robots, the photos and how many creations the player
/// has made per content group (the creation limits and the editors' buttons read the counts).
class UserContentModel final : public virtual Object {
public:
    static constexpr std::string_view KEY_LAST_VEHICLE = "lv";
    static constexpr std::string_view KEY_VEHICLE_LIST = "vl";

    UserContentModel();

    Ref<UserVehiclesCollection> Vehicles;
    Ref<UserPhotosCollection> Photos;
    /// Either collection announced a change.
    Ref<CustomSignal<>> Changed;

    /// The robots and the created counts of "gud".
    void FillWith(const WireObject& reply);
    /// Forwards the collections' changes.
    void Initialize();
    void IncreaseContentCreated(int32_t group);
    /// Lowers the count of a group by one and drops it at 0; nothing when the group has no count.
    void DecreaseContentCreated(int32_t group);
    int32_t GetCreatedContentCountOf(int32_t group) const;
    bool HasCreatedContentOf(int32_t group) const { return GetCreatedContentCountOf(group) > 0; }
    /// Stores the count as it is, also 0.
    void SetCreatedContentOf(int32_t group, int32_t value) { mCreatedCounts[group] = value; }
    /// The player's own held record of the same robot or photo; null for any other kind.
    Ref<UserContentValueObject> GetContentEquals(const Ref<UserContentValueObject>& content) const;
    bool IsThereAnyVehicleNotFullyUpgraded() const;
    /// Of the latest robot and the latest photo, the one modified closest to now; the robot wins a tie.
    Ref<UserContentValueObject> GetLatestContent() const;
    /// The logout: counts and collections emptied, the forwarding removed.
    void Clean();

private:
    void onCollectionChanged();

    std::map<int32_t, int32_t> mCreatedCounts;
    Callback<void()> mOnCollectionChanged;
};

}  // namespace tl
