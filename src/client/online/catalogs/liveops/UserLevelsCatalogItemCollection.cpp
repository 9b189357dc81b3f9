/*
 * Serves the player level table: levels from experience, rewards for levelling, passive skill
 * slots and content limits. Loading indexes the rows by level, gathers the highest limits, sorts
 * the rows by level and then marks those that add a skill slot. Some methods look rows up by level
 * number and others by position in the sorted list; the two line up, with level n at position n -
 * 1, when levels run from 1 without gaps or repeats.
 */
#include "client/online/catalogs/liveops/UserLevelsCatalogItemCollection.h"

#include <algorithm>
#include <limits>

#include "base/Numbers.h"
#include "client/managers/localization/Localize.h"
#include "client/online/catalogs/liveops/LevelXpShare.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/progress/VipModel.h"
#include "client/utils/collections/KeyValueCollection.h"

namespace tl {

namespace {

constexpr std::string_view SOFT_REWARD_KEY = "soft";
constexpr std::string_view HARD_REWARD_KEY = "hard";
constexpr std::string_view TOP_LEVEL_XP_TEXT = "-/-";
constexpr int32_t LEVEL_OF_EMPTY_TABLE = 1;

bool PlayerIsVipForLevels() {
    const Ref<UserModel>& user = GameModels::pUser;
    // A missing user or VIP model counts as not being a VIP.
    return user && user->Vip && user->Vip->IsVip();
}

}  // namespace

UserLevelsCatalogItemCollection::Maximums UserLevelsCatalogItemCollection::NoMaximums() {
    // Starting from the smallest value lets the first row set every maximum, even with a negative
    // limit.
    constexpr int32_t none = std::numeric_limits<int32_t>::min();
    return {none, none, none, none, none, none};
}

void UserLevelsCatalogItemCollection::RaiseMaximums(const UserLevelCatalogItemValueObject& row) {
    // Each maximum is raised on its own, so they may come from different rows.
    mMaximums.prefabs = std::max(mMaximums.prefabs, row.MaxPrefabs);
    mMaximums.arenas = std::max(mMaximums.arenas, row.MaxArenas);
    mMaximums.vehicles = std::max(mMaximums.vehicles, row.MaxVehicles);
    mMaximums.robotParts = std::max(mMaximums.robotParts, row.MaxRobotParts);
    mMaximums.homes = std::max(mMaximums.homes, row.MaxHomes);
    mMaximums.homesVip = std::max(mMaximums.homesVip, row.MaxHomesVIP);
}

void UserLevelsCatalogItemCollection::OnItemsLoaded() {
    mValueObjects.clear();
    mByLevel.clear();
    mMaximums = NoMaximums();
    for (const auto& row : mValueObjectsList) {
        // The map is keyed again by level number, whatever key the catalogue used. If a level is
        // repeated, the later row wins in both maps, while the list keeps both rows.
        mValueObjects[std::to_string(row->Level)] = row;
        mByLevel[row->Level] = row;
        RaiseMaximums(*row);
    }
    std::stable_sort(mValueObjectsList.begin(), mValueObjectsList.end(),
                     [](const auto& a, const auto& b) { return a->Level < b->Level; });
    // Marking must follow the sort, as it compares neighbouring rows.
    MarkNewSkillSlots();
    mBaseList.assign(mValueObjectsList.begin(), mValueObjectsList.end());
}

void UserLevelsCatalogItemCollection::MarkNewSkillSlots() {
    // Each level is compared with the level below it, not with the row the catalogue happened to list before it.
    const UserLevelCatalogItemValueObject* below = nullptr;
    for (const auto& row : mValueObjectsList) {
        // With 0, 0, 1, 1, 2 slots at levels 1 to 5, levels 3 and 5 are marked. The lowest row
        // never is, since it has nothing below it to compare with.
        row->UnlocksANewSkillSlot =
            below != nullptr && row->AvailablePassiveSkillSlots > below->AvailablePassiveSkillSlots;
        below = row.get();
    }
}

Ref<UserLevelCatalogItemValueObject> UserLevelsCatalogItemCollection::GetValueObject(int32_t level) const {
    const auto found = mByLevel.find(level);
    return found == mByLevel.end() ? nullptr : found->second;
}

Ref<UserLevelCatalogItemValueObject> UserLevelsCatalogItemCollection::GetLastLevel() const {
    return mValueObjectsList.empty() ? nullptr : mValueObjectsList.back();
}

int32_t UserLevelsCatalogItemCollection::GetLevelByXp(double xp) const {
    for (size_t i = 1; i < mValueObjectsList.size(); ++i) {
        // With thresholds 0, 100 and 250 at levels 1 to 3, a total of 99 gives level 1 and 100
        // gives level 2. From 250 up no row is higher, so the last row's level is returned.
        if (mValueObjectsList[i]->Xp > xp) {
            return mValueObjectsList[i - 1]->Level;
        }
    }
    return mValueObjectsList.empty() ? LEVEL_OF_EMPTY_TABLE : mValueObjectsList.back()->Level;
}

double UserLevelsCatalogItemCollection::GetXpRatio(double xp) const {
    const int32_t level = GetLevelByXp(xp);
    // At the top level there is no row for `level + 1`, so a null row is passed on.
    return GetXpRatioBetweenLevels(xp, level, level + 1);
}

double UserLevelsCatalogItemCollection::GetXpRatioBetweenLevels(double xp, int32_t prevLevel, int32_t nextLevel) const {
    return XpShareBetween(xp, GetValueObject(prevLevel), GetValueObject(nextLevel));
}

std::string UserLevelsCatalogItemCollection::GetXpDifference(double xp) const {
    const int32_t level = GetLevelByXp(xp);
    const auto current = GetValueObject(level);
    const auto next = GetValueObject(level + 1);
    if (!current || !next) {
        return std::string(TOP_LEVEL_XP_TEXT);
    }
    // With thresholds 100 and 250, a total of 130 gives 30 out of 150.
    return localizeDouble(xp - current->Xp) + "/" + localizeDouble(next->Xp - current->Xp);
}

UserLevelsCatalogItemCollection::LevelList&
UserLevelsCatalogItemCollection::GetValueObjectsBetween(int32_t from, int32_t to, LevelList& out) const {
    out.clear();
    // Both ends are included, so 3 to 5 gives three entries, but equal or reversed ends give none.
    // A level without a row adds a null, which callers must expect.
    if (from < to) {
        for (int32_t level = from; level <= to; ++level) {
            out.push_back(GetValueObject(level));
        }
    }
    return out;
}

UserLevelsCatalogItemCollection::LevelList UserLevelsCatalogItemCollection::GetValueObjectsBetween(int32_t from,
                                                                                                   int32_t to) const {
    LevelList out;
    GetValueObjectsBetween(from, to, out);
    return out;
}

std::pair<size_t, size_t> UserLevelsCatalogItemCollection::PositionsReached(int32_t from, int32_t to) const {
    const auto size = static_cast<int64_t>(mValueObjectsList.size());
    // The range covers the levels gained, without the old one: going from 3 to 5 gives positions 3
    // and 4, which hold levels 4 and 5. Clamping the end to no less than `first` makes a reversed
    // range empty, and a range past the table is empty as well.
    const auto first = std::clamp<int64_t>(from, 0, size);
    const auto end = std::clamp<int64_t>(to, first, size);
    return {static_cast<size_t>(first), static_cast<size_t>(end)};
}

BaseCatalogItemCollection::ItemList&
UserLevelsCatalogItemCollection::GetAllRewardsFor(int32_t oldLevel, int32_t newLevel, ItemList& out) const {
    const auto [first, end] = PositionsReached(oldLevel, newLevel);
    for (size_t i = first; i < end; ++i) {
        // Rewards are appended and `out` is not cleared, so earlier contents remain. Rows without
        // an item reward add nothing.
        if (auto reward = mValueObjectsList[i]->GetItemReward()) {
            out.push_back(reward);
        }
    }
    return out;
}

Ref<KeyValueCollection> UserLevelsCatalogItemCollection::GetRewardsFromLeveling(int32_t from, int32_t to) const {
    // An empty range returns a collection with nothing added, not null.
    auto rewards = New<KeyValueCollection>();
    const auto [first, end] = PositionsReached(from, to);
    for (size_t i = first; i < end; ++i) {
        rewards->AddValue(SOFT_REWARD_KEY, mValueObjectsList[i]->SoftCurrencyReward);
        rewards->AddValue(HARD_REWARD_KEY, mValueObjectsList[i]->HardCurrencyReward);
    }
    return rewards;
}

int32_t UserLevelsCatalogItemCollection::GetPassiveSkillLevelUnlocked(int32_t level) const {
    // The argument is used directly as a position, so 0 reads the first row and, in a table of ten
    // rows, 10 is already out of range.
    if (level < 0 || static_cast<size_t>(level) >= mValueObjectsList.size()) {
        return 0;
    }
    return mValueObjectsList[static_cast<size_t>(level)]->AvailablePassiveSkillSlots;
}

int32_t UserLevelsCatalogItemCollection::GetLevelNeedToUnlock(int32_t neededIndex) const {
    for (const auto& row : mValueObjectsList) {
        // The index counts from 0, so slot 0 needs a row with at least one slot. With 0, 0, 1, 1,
        // 2 slots at levels 1 to 5, index 0 gives level 3 and index 1 gives level 5.
        if (row->AvailablePassiveSkillSlots > neededIndex) {
            return row->Level;
        }
    }
    return static_cast<int32_t>(mValueObjectsList.size());
}

bool UserLevelsCatalogItemCollection::IsNewSlotUnlockForLevel(int32_t from, int32_t to) const {
    // A target beyond the table gives false outright instead of being clamped to the last row.
    if (to <= from || to < 0 || mValueObjectsList.size() < static_cast<size_t>(to)) {
        return false;
    }
    const auto [first, end] = PositionsReached(from, to);
    for (size_t i = first; i < end; ++i) {
        if (mValueObjectsList[i]->UnlocksANewSkillSlot) {
            return true;
        }
    }
    return false;
}

int32_t UserLevelsCatalogItemCollection::GetMaxPermittedContent(int32_t contentGroup) const {
    // These are the highest limits in the whole table, not those of the player's current level.
    // Only homes have a separate VIP limit, and an unknown group permits 0.
    switch (contentGroup) {
    case CONTENT_GROUP_WORLD:
        return mMaximums.arenas;
    case CONTENT_GROUP_ROBOT:
        return mMaximums.vehicles;
    case CONTENT_GROUP_WORLD_PREFAB:
        return mMaximums.prefabs;
    case CONTENT_GROUP_ROBOT_PART:
        return mMaximums.robotParts;
    case CONTENT_GROUP_HOME:
        return PlayerIsVipForLevels() ? mMaximums.homesVip : mMaximums.homes;
    default:
        return 0;
    }
}

std::vector<std::string> UserLevelsCatalogItemCollection::GetInfiniteQuantitySlot(int32_t level) const {
    std::vector<std::string> slots;
    // Widening before the subtraction keeps the smallest int32_t from overflowing.
    const int64_t currentPosition = static_cast<int64_t>(level) - 1;
    const int64_t previousPosition = static_cast<int64_t>(level) - 2;
    if (currentPosition < 0 || static_cast<int64_t>(mValueObjectsList.size()) <= currentPosition ||
        previousPosition <= 0) {
        return slots;
    }
    const auto& current = *mValueObjectsList[static_cast<size_t>(currentPosition)];
    const auto& previous = *mValueObjectsList[static_cast<size_t>(previousPosition)];
    const auto reachesMaximum = [](int32_t now, int32_t before, int32_t maximum) {
        // A slot is reported only at the level where its limit first reaches the table's maximum.
        // With limits 3, 5, 5 at levels 3 to 5 and a maximum of 5, level 4 reports it and level 5
        // does not.
        return now != before && now == maximum;
    };
    if (reachesMaximum(current.MaxArenas, previous.MaxArenas, mMaximums.arenas)) {
        slots.emplace_back("choice_overlay_build_new_world");
    }
    if (reachesMaximum(current.MaxRobotParts, previous.MaxRobotParts, mMaximums.robotParts)) {
        slots.emplace_back("choice_overlay_build_new_robot_part");
    }
    if (reachesMaximum(current.MaxVehicles, previous.MaxVehicles, mMaximums.vehicles)) {
        slots.emplace_back("choice_overlay_build_new_robot");
    }
    if (reachesMaximum(current.MaxPrefabs, previous.MaxPrefabs, mMaximums.prefabs)) {
        slots.emplace_back("choice_overlay_build_new_prefab");
    }
    return slots;
}

}  // namespace tl
