/*
 * Holds three small behaviours for the lobby's characters. One turns its owner away from a target
 * that comes close, one rocks its owner from side to side, and both work afresh on each update.
 * The third is driven by events: the quest manager's change signal and setHidden both lead to
 * refresh, which compares the wanted state with the shown one and adds or removes the mark.
 */
#include "client/game/components/worlditems/npcs/LobbyNpcRobotBehaviors.h"

#include <cmath>

#include "client/game/components/avatar/presentation/RobotAvatarHighlightBehavior.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/objects/GameObject.h"
#include "client/game/components/worlditems/npcs/LobbyRobotBaseNPCBehavior.h"
#include "client/managers/quest/QuestManager.h"
#include "client/utils/BindWeak.h"
#include "client/valueobjects/catalog/content/WorldItemCatalogItemValueObject.h"
#include "client/valueobjects/catalog/liveops/QuestsCatalogItemValueObject.h"

namespace tl {

LobbyAnchorFrightenBehavior::LobbyAnchorFrightenBehavior(Ref<Pivot3D> target, double squaredDistance)
    : Behavior(BehaviorType::BEHAVIOR_LOOK_AT_BY_DISTANCE), mTarget(target), mSquaredDistance(squaredDistance) {}

void LobbyAnchorFrightenBehavior::OnUpdate(double, double) {
    // The target is held weakly, so this behaviour does not keep it alive; once it is gone the
    // owner keeps its last facing.
    const Ref<Pivot3D> target = mTarget.lock();
    const Ref<GameObject> owner = gameObject();
    if (!target || !owner) {
        return;
    }
    Vec3 at;
    Vec3 them;
    owner->getPosition(at, false);
    target->getPosition(them, false);
    const double dx = them.x - at.x;
    const double dz = them.z - at.z;
    // Height is ignored, and a target at exactly the set distance does not frighten. With the
    // owner at 0, 0 and the visitor at 3, 4 the squared distance is 25, and the point to face is
    // -3, -4.
    mFrightened = dx * dx + dz * dz < mSquaredDistance;
    if (mFrightened) {
        // Facing the point opposite the visitor turns the back to it.
        owner->lookAt(at.x - dx, at.y, at.z - dz);
    }
}

void LobbyAnchorFrightenBehavior::OnDispose() {
    mTarget.reset();
}

LobbyMusicObjectBehavior::LobbyMusicObjectBehavior(Ref<WorldItemCatalogItemValueObject> catalogItem)
    : Behavior(BehaviorType::BEHAVIOR_WORLD_ITEM_MUSIC_OBJECT), mCatalogItem(std::move(catalogItem)) {}

void LobbyMusicObjectBehavior::OnUpdate(double time, double) {
    const Ref<GameObject> owner = gameObject();
    if (!owner) {
        return;
    }
    const double sway = std::sin(time * SWAY_SPEED) * SWAY_DEGREES;
    // Only the change since the last frame is applied, so going from 2 to 3 degrees turns by 1.
    // This leaves any other rotation of the owner in place, and mSway must always hold what was
    // already added.
    owner->rotateZ(sway - mSway);
    mSway = sway;
}

LobbyAnchorCharacterExclamationMarkBehavior::LobbyAnchorCharacterExclamationMarkBehavior(int32_t npcCode)
    : Behavior(BehaviorType::BEHAVIOR_ANCHOR_CHARACTER_EXCLAMATION_MARK), mNpcCode(npcCode) {}

const std::vector<int32_t>& LobbyAnchorCharacterExclamationMarkBehavior::PathsOf(int32_t npcCode) {
    // The function returns a reference, so the empty answer needs an object that outlives the
    // call.
    static const std::vector<int32_t> none;
    switch (npcCode) {
    case LobbyRobotBaseNPCBehavior::CODE_VUVE:
        return QuestsCatalogItemValueObject::PATHS_VUVE;
    case LobbyRobotBaseNPCBehavior::CODE_HARVALD:
        return QuestsCatalogItemValueObject::PATHS_HARVALD;
    case LobbyRobotBaseNPCBehavior::CODE_VUZ:
        return QuestsCatalogItemValueObject::PATHS_VUZ;
    case LobbyRobotBaseNPCBehavior::CODE_VIRED:
        return QuestsCatalogItemValueObject::PATHS_ZUDED;
    default:
        return none;
    }
}

void LobbyAnchorCharacterExclamationMarkBehavior::OnInitialize() {
    if (PathsOf(mNpcCode).empty()) {
        return;
    }
    // The callback is kept because OnDispose has to hand the same one back to the signal.
    mQuestsChanged = BindWeak(this, &LobbyAnchorCharacterExclamationMarkBehavior::refresh);
    QuestManager::GetInstance()->pQuestChangedSignal->add(mQuestsChanged);
    // A quest may have been completed before this behaviour existed, and no signal would tell of
    // it.
    refresh();
}

void LobbyAnchorCharacterExclamationMarkBehavior::refresh() {
    const Ref<GameObject> owner = gameObject();
    if (!owner) {
        return;
    }
    const bool waiting = !mHidden && QuestManager::GetInstance()->HasAnyCompletedQuestInPaths(PathsOf(mNpcCode));
    // Quest changes that leave the answer the same end here, so a second mark is never added over
    // the first.
    if (waiting == mShowing) {
        return;
    }
    mShowing = waiting;
    if (waiting) {
        owner->AddBehavior(New<RobotAvatarExclamationMarkBehavior>());
    } else {
        owner->RemoveBehaviorByType(BehaviorType::BEHAVIOR_EXCLAMATION_MARK);
    }
}

void LobbyAnchorCharacterExclamationMarkBehavior::setHidden(bool hidden) {
    mHidden = hidden;
    // Without quest paths the flag is only stored, just as OnInitialize leaves such a character
    // unsubscribed.
    if (!PathsOf(mNpcCode).empty()) {
        refresh();
    }
}

void LobbyAnchorCharacterExclamationMarkBehavior::OnDispose() {
    // Empty when OnInitialize turned back early for want of paths.
    if (mQuestsChanged) {
        QuestManager::GetInstance()->pQuestChangedSignal->remove(mQuestsChanged);
        mQuestsChanged = nullptr;
    }
}

}  // namespace tl
