#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "client/online/catalogs/TypedCatalogItemCollection.h"
#include "client/valueobjects/catalog/liveops/UserLevelCatalogItemValueObject.h"

namespace tl {

class KeyValueCollection;

/// The player's levels in ascending order: their experience thresholds, level-up rewards, passive-skill slots and
/// creation limits, with the overall maximum of each limit.
class UserLevelsCatalogItemCollection final : public TypedCatalogItemCollection<UserLevelCatalogItemValueObject> {
public:
    using LevelList = std::vector<Ref<UserLevelCatalogItemValueObject>>;

    std::string_view catalogFileName() const override { return "userLevels"; }

    using TypedCatalogItemCollection::GetValueObject;
    /// The row of a level number, or null.
    Ref<UserLevelCatalogItemValueObject> GetValueObject(int32_t level) const;
    /// The row of the top level; null while the table is empty.
    Ref<UserLevelCatalogItemValueObject> GetLastLevel() const;

    /// The level reached with an experience total.
    int32_t GetLevelByXp(double xp) const;
    /// Progress from the level reached with `xp` towards the next, at most 1.
    double GetXpRatio(double xp) const;
    /// Progress of `xp` from the threshold of one level to that of another, at most 1 (negative below the first).
    double GetXpRatioBetweenLevels(double xp, int32_t prevLevel, int32_t nextLevel) const;
    /// "into/span" of the level reached with `xp`, or "-/-" at the top level.
    std::string GetXpDifference(double xp) const;

    /// The rows of the levels `from` to `to`, both included (null for a level without a row); empty unless
    /// `from` < `to`.
    LevelList& GetValueObjectsBetween(int32_t from, int32_t to, LevelList& out) const;
    LevelList GetValueObjectsBetween(int32_t from, int32_t to) const;
    /// Appends the item rewards of the levels reached between the two positions.
    ItemList& GetAllRewardsFor(int32_t oldLevel, int32_t newLevel, ItemList& out) const;
    /// The coins ("soft") and diamonds ("hard") of the levels reached between the two positions.
    Ref<KeyValueCollection> GetRewardsFromLeveling(int32_t from, int32_t to) const;

    /// The passive-skill slots of the row at a position; 0 past the table.
    int32_t GetPassiveSkillLevelUnlocked(int32_t level) const;
    /// The first level whose slots exceed the index; the number of rows when none does.
    int32_t GetLevelNeedToUnlock(int32_t neededIndex) const;
    /// Whether a level change reaches a level that adds a passive-skill slot.
    bool IsNewSlotUnlockForLevel(int32_t from, int32_t to) const;

    /// The highest number of creations of a content group that any level allows; 0 for the groups that levels
    /// do not limit.
    int32_t GetMaxPermittedContent(int32_t contentGroup) const;
    /// The choice-overlay categories whose creation limit reaches its overall maximum at the level.
    std::vector<std::string> GetInfiniteQuantitySlot(int32_t level) const;

protected:
    bool SortsByShopOrder() const override { return false; }
    void OnItemsLoaded() override;

private:
    /// The content groups whose maximum a level sets.
    static constexpr int32_t CONTENT_GROUP_ROBOT_PART = 1;
    static constexpr int32_t CONTENT_GROUP_WORLD_PREFAB = 2;
    static constexpr int32_t CONTENT_GROUP_WORLD = 3;
    static constexpr int32_t CONTENT_GROUP_ROBOT = 4;
    static constexpr int32_t CONTENT_GROUP_HOME = 7;

    struct Maximums {
        int32_t prefabs;
        int32_t arenas;
        int32_t vehicles;
        int32_t robotParts;
        int32_t homes;
        int32_t homesVip;
    };
    static Maximums NoMaximums();
    void RaiseMaximums(const UserLevelCatalogItemValueObject& row);
    /// Marks each level of the sorted list that has more passive-skill slots than the level below it.
    void MarkNewSkillSlots();
    /// The rows at positions `from` to `to - 1`, kept inside the table.
    std::pair<size_t, size_t> PositionsReached(int32_t from, int32_t to) const;

    std::map<int32_t, Ref<UserLevelCatalogItemValueObject>> mByLevel;
    Maximums mMaximums = NoMaximums();
};

}  // namespace tl
