/*
 * Puts stacks of gained amounts on the root's currency layer and takes them off again. Both spawn
 * calls take one path: `groupFor` finds or makes a stack, the rows are added, and `position`
 * places it or sends it straight back. A stack on screen is registered twice, by age in `mActive`
 * and under its owner's key in `mOwners`. Removal has to clear both before `giveBack` returns the
 * stack to the pool.
 */
#include "client/managers/currencyspawn/CurrencySpawnManager.h"

#include <algorithm>
#include <utility>

#include "client/app/GlobalData.h"
#include "client/commonui/PlovetteRoot.h"
#include "client/managers/currencyspawn/CurrencySpawnGroup.h"
#include "client/managers/currencyspawn/CurrencySpawnPools.h"
#include "plovettecustom/display/DisplayObject.h"

namespace tl {

const Ref<CurrencySpawnManager>& CurrencySpawnManager::GetInstance() {
    // Allocated once and never deleted, so the returned reference stays valid even while other
    // statics are destroyed at exit.
    static auto* instance = new Ref<CurrencySpawnManager>(New<CurrencySpawnManager>());
    return *instance;
}

void CurrencySpawnManager::SpawnOnCurrency(const Ref<DisplayObject>& displayObject, int32_t soft, int32_t hard,
                                           int32_t xp, OwnerKey pointer, double xPos, double yPos, bool forceSingle) {
    // Tested before `groupFor`, so that a call with nothing to show puts no empty stack on the
    // layer.
    if (!displayObject || (soft <= 0 && hard <= 0 && xp <= 0)) {
        return;
    }
    const Ref<CurrencySpawnGroup> group = groupFor(displayObject, pointer, forceSingle);
    if (!group) {
        return;
    }
    const std::pair<const char*, int32_t> amounts[] = {{SOFT_ICON, soft}, {HARD_ICON, hard}, {XP_ICON, xp}};
    for (const auto& [icon, amount] : amounts) {
        if (amount > 0) {
            group->AddOrCreateValue(icon, amount, false);
        }
    }
    position(group, xPos, yPos);
}

void CurrencySpawnManager::SpawnOnViewId(const Ref<DisplayObject>& displayObject, int32_t amount,
                                         const std::string& viewId, OwnerKey pointer, double xPos, double yPos,
                                         bool forceSingle, double scale) {
    if (!displayObject) {
        return;
    }
    const Ref<CurrencySpawnGroup> group = groupFor(displayObject, pointer, forceSingle);
    if (!group) {
        return;
    }
    // A merged stack takes the scale of the latest call in place of the earlier one.
    group->pGroupScale = scale;
    group->AddOrCreateValue(viewId, amount, false);
    position(group, xPos, yPos);
}

// The oldest stack on the same target that still takes amounts, else a new one from the pool.
Ref<CurrencySpawnGroup> CurrencySpawnManager::groupFor(const Ref<DisplayObject>& target, OwnerKey pointer,
                                                       bool forceSingle) {
    // The flag only skips this search: a stack made with it is listed in `mActive` like the
    // others, so a later call without the flag may still add to it. A merge leaves the stack under
    // the key that made it; the new `pointer` is not recorded.
    if (!forceSingle) {
        for (const Ref<CurrencySpawnGroup>& group : mActive) {
            if (group->pAvailable && group->pTarget.get() == target.get()) {
                return group;
            }
        }
    }
    const Ref<PlovetteRoot>& root = GlobalData::GetInstance()->plovetteRoot();
    if (!root || !root->pCurrencyLayer) {
        return nullptr;
    }
    Ref<CurrencySpawnGroup> group = CurrencySpawnPools::GroupPool().instantiate();
    group->pTarget = target;
    // `RemoveMe` finds the owner's list through this field, so it must equal the key used for
    // `mOwners` below.
    group->pPointer = pointer;
    root->pCurrencyLayer->addChild(group);
    mActive.push_back(group);
    mOwners[pointer].push_back(group);
    return group;
}

// A stack whose target has left the display list would stand nowhere until the next scene: it goes back at once.
void CurrencySpawnManager::position(const Ref<CurrencySpawnGroup>& group, double xPos, double yPos) {
    if (!group->PositionRenderers(xPos, yPos)) {
        RemoveMe(group);
    }
}

void CurrencySpawnManager::RemoveAllFromPointer(OwnerKey pointer) {
    const auto owned = mOwners.find(pointer);
    if (owned == mOwners.end()) {
        return;
    }
    // Moved out first, because erasing the entry destroys the vector in it; the local list then
    // keeps the stacks alive through the loop.
    const std::vector<Ref<CurrencySpawnGroup>> groups = std::move(owned->second);
    mOwners.erase(owned);
    for (const Ref<CurrencySpawnGroup>& group : groups) {
        mActive.erase(std::remove(mActive.begin(), mActive.end(), group), mActive.end());
        giveBack(group);
    }
}

void CurrencySpawnManager::Clean() {
    // Both containers are emptied before the first stack goes back, so the loop runs over a list
    // that nothing else can change.
    const std::vector<Ref<CurrencySpawnGroup>> groups = std::move(mActive);
    mActive.clear();
    mOwners.clear();
    for (const Ref<CurrencySpawnGroup>& group : groups) {
        giveBack(group);
    }
}

void CurrencySpawnManager::RemoveMe(const Ref<CurrencySpawnGroup>& group) {
    if (!group) {
        return;
    }
    // The argument may refer to an element of the very vectors changed below. Called with
    // `mActive[0]` of [a, b], the reference would name b after the erase; this copy still names a.
    const Ref<CurrencySpawnGroup> keep = group;
    mActive.erase(std::remove(mActive.begin(), mActive.end(), keep), mActive.end());
    const auto owned = mOwners.find(keep->pPointer);
    if (owned != mOwners.end()) {
        std::vector<Ref<CurrencySpawnGroup>>& list = owned->second;
        list.erase(std::remove(list.begin(), list.end(), keep), list.end());
        // `hasOwner` counts keys, so an empty list must not stay behind.
        if (list.empty()) {
            mOwners.erase(owned);
        }
    }
    giveBack(keep);
}

void CurrencySpawnManager::giveBack(const Ref<CurrencySpawnGroup>& group) {
    group->removeFromParent();
    CurrencySpawnPools::GroupPool().release(group);
}

}  // namespace tl
