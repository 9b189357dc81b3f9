/*
 * Counts down a nested game state: comparisons make up a round, and rounds make up a set. FillWith
 * loads the counts from a reply, ComparisonCompleted walks them down, and Submit can add a set.
 * Four flags, one per kind of creation, start open and are closed by a reply or a submission;
 * Clean alone opens them again.
 */
#include "client/online/models/content/CreateRateModel.h"

#include "client/utils/actions/GameAction.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/valueobjects/user/UserPhotoValueObject.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"
#include "protocol/WireValue.h"

namespace tl {

namespace {

constexpr std::string_view KEY_SETS_LEFT = "crsl";
constexpr std::string_view KEY_ROUNDS_LEFT = "crrl";
constexpr std::string_view KEY_COMPARISONS_LEFT = "crcl";
constexpr std::string_view KEY_HAS_BONUS = "crhb";
constexpr std::string_view KEY_SUBMITTED_GROUPS = "crcs";

constexpr int32_t GROUP_ROBOT_PART = 1;
constexpr int32_t GROUP_WORLD_PREFAB = 2;
constexpr int32_t GROUP_ROBOT = 4;
constexpr int32_t GROUP_PHOTO = 5;

}  // namespace

// Each key is optional, and a missing one leaves its value as it was, so a reply may carry just
// part of the state. The group list can close kinds but not reopen them.
void CreateRateModel::FillWith(const WireObject& reply) {
    if (reply.containsKey(KEY_SETS_LEFT)) {
        mSetsLeft = reply.getInt(KEY_SETS_LEFT);
    }
    if (reply.containsKey(KEY_ROUNDS_LEFT)) {
        mRoundsLeft = reply.getInt(KEY_ROUNDS_LEFT);
    }
    if (reply.containsKey(KEY_COMPARISONS_LEFT)) {
        mComparisonsLeft = reply.getInt(KEY_COMPARISONS_LEFT);
    }
    if (reply.containsKey(KEY_HAS_BONUS)) {
        mHasBonus = reply.getBool(KEY_HAS_BONUS);
    }
    if (reply.containsKey(KEY_SUBMITTED_GROUPS)) {
        for (const WireValue& group : reply.getArray(KEY_SUBMITTED_GROUPS)) {
            closeKindOfGroup(group.asInt());
        }
    }
}

void CreateRateModel::closeKindOfGroup(int32_t group) {
    switch (group) {
    case GROUP_WORLD_PREFAB:
        mPrefab = false;
        break;
    case GROUP_ROBOT_PART:
        mKestrimoPart = false;
        break;
    case GROUP_PHOTO:
        mSnapshot = false;
        break;
    case GROUP_ROBOT:
        mKestrimo = false;
        break;
    default:
        break;
    }
}

// With 1 comparison, 3 rounds and 2 sets left, the call gives the bonus and leaves 5, 2 and 2.
// With 1, 1 and 2 it ends the set and leaves 5, 5 and 1; with 1, 1 and 1 all three reach 0.
void CreateRateModel::ComparisonCompleted() {
    --mComparisonsLeft;
    if (mComparisonsLeft > 0) {
        return;
    }
    mHasBonus = true;
    --mRoundsLeft;
    if (mRoundsLeft <= 0) {
        --mSetsLeft;
        if (mSetsLeft > 0) {
            mRoundsLeft = ROUNDS_PER_SET;
        }
    }
    if (mRoundsLeft > 0) {
        mComparisonsLeft = COMPARISONS_PER_ROUND;
    }
}

bool CreateRateModel::CanSubmit(const Ref<UserContentValueObject>& record) const {
    if (const auto prefab = As<UserPrefabValueObject>(record)) {
        // A prefab of a group other than GROUP_WORLD_PREFAB counts as a robot part; closeKindOf
        // splits prefabs the same way, and the two must agree.
        return prefab->ActualContentGroup == GROUP_WORLD_PREFAB ? mPrefab : mKestrimoPart;
    }
    if (As<UserVehicleValueObject>(record)) {
        return mKestrimo;
    }
    if (As<UserPhotoValueObject>(record)) {
        return mSnapshot;
    }
    return false;
}

void CreateRateModel::closeKindOf(const Ref<UserContentValueObject>& record) {
    if (const auto prefab = As<UserPrefabValueObject>(record)) {
        closeKindOfGroup(prefab->ActualContentGroup == GROUP_WORLD_PREFAB ? GROUP_WORLD_PREFAB : GROUP_ROBOT_PART);
    } else if (As<UserVehicleValueObject>(record)) {
        closeKindOfGroup(GROUP_ROBOT);
    } else if (As<UserPhotoValueObject>(record)) {
        closeKindOfGroup(GROUP_PHOTO);
    }
}

void CreateRateModel::Submit(const Ref<UserContentValueObject>& record) {
    // Tested before closeKindOf shuts a flag, so a set is earned just by the first kind submitted
    // while all flags are open.
    if (CanGainSet()) {
        // The round state restarts only when no set is left: 0 sets become 1 with 5 rounds of 5
        // comparisons, whereas 2 sets become 3 and the current round goes on.
        if (mSetsLeft <= 0) {
            mComparisonsLeft = COMPARISONS_PER_ROUND;
            mRoundsLeft = ROUNDS_PER_SET;
            mHasBonus = true;
        }
        UserSessionHelper::pSession->pShouldOpenCreateRate = true;
        ++mSetsLeft;
    }
    closeKindOf(record);
    // Dispatched last so that observers read the new counts and flags.
    GameAction::CREATE_RATE_SUBMIT->Dispatch();
}

void CreateRateModel::Clean() {
    // One set is open until the next player's data says otherwise; nothing of the previous player's round stays.
    mSetsLeft = 1;
    mRoundsLeft = 0;
    mComparisonsLeft = 0;
    mHasBonus = false;
    mKestrimo = true;
    mPrefab = true;
    mKestrimoPart = true;
    mSnapshot = true;
}

}  // namespace tl
