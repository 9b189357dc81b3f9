/*
 * Adds the battle's own ending around the base photo step: robot behaviours are removed before the
 * photo starts, and the end of the battle is dispatched before the base handles the closing.
 */
#include "client/game/components/worlditems/handlers/battletutorial/BattleTutorialProcessSelfie.h"

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/utils/actions/GameAction.h"

namespace tl {

void BattleTutorialProcessSelfie::onExecute() {
    if (mAnchor) {
        mAnchor->RemoveBehaviorByType(BehaviorType::BEHAVIOR_LOOK_AT);
    }
    if (mPlayer) {
        mPlayer->RemoveBehaviorByType(BehaviorType::BEHAVIOR_WEAPON_RANGE);
    }
    BaseTutorialProcessSelfie::onExecute();
}

void BattleTutorialProcessSelfie::OnPopupClosed() {
    const Ref<GameModeUserData> record = mPlayer ? mPlayer->pGameModeData : nullptr;
    // Dispatched even without a record, with an empty value, so listeners still learn that the
    // battle is over.
    GameAction::END_BATTLE->DispatchWithParams(record ? Value(record) : Value());
    BaseTutorialProcessSelfie::OnPopupClosed();
}

}  // namespace tl
