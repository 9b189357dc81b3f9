/*
 * Sends the entering player into a game mode's quick play, with a training offer in between when
 * one is due. SetGameMode fixes the destination beforehand, and join picks the flow that connects.
 */
#include "client/game/components/worlditems/portals/PortalToGameModeBehavior.h"

#include "base/Numbers.h"
#include "client/commonui/popups/TrainingPopup.h"
#include "client/managers/tutorial/TutorialManager.h"
#include "client/online/game/GameModeQuickPlayFlow.h"
#include "client/online/game/MiningModeQuickPlayFlow.h"
#include "client/valueobjects/catalog/GameModeCatalogItemValueObject.h"
#include "engine3d/Texture3D.h"

namespace tl {

void PortalToGameModeBehavior::SetUpPortalOne(const Value& data) {
    mSnapshotTexture = data.asObjectOf<Texture3D>();
    BasePortalToBehavior::SetUpPortalOne(data);
}

void PortalToGameModeBehavior::SetGameMode(const Ref<GameModeCatalogItemValueObject>& gameMode) {
    mGameMode = gameMode;
    // Catalogue ids are text: "8" becomes 8, while a missing mode or an id that is not a number
    // gives -1.
    mGameModeId = gameMode ? ToInt32(TextToNumber(gameMode->Id).value_or(-1)) : -1;
}

void PortalToGameModeBehavior::OnEnterPortal() {
    const bool trainingDue =
        mGameMode && !mGameMode->TrainingId.empty() &&
        !TutorialManager::GetInstance()->IsStepCompleted(TUTORIAL_STEP_PREFIX + mGameMode->TrainingId);
    // A mode without training texts shows no offer: the player goes on to the mode rather than waiting inside.
    if (trainingDue && TrainingPopup::OpenWith(mGameModeId, nullptr, Bind(this, &PortalToGameModeBehavior::join),
                                               Bind(this, &PortalToGameModeBehavior::join))) {
        // The popup takes over from here. Both callbacks it was given are join, so either one
        // carries the player on to the mode.
        return;
    }
    join();
}

void PortalToGameModeBehavior::join() {
    // The mining mode has a flow of its own. Both flows receive ReturnUser, so they can give the
    // player back.
    if (mGameModeId == MINING_GAME_MODE) {
        New<MiningModeQuickPlayFlow>(mGameModeId, true, Bind(this, &PortalToGameModeBehavior::ReturnUser));
        return;
    }
    New<GameModeQuickPlayFlow>(mGameModeId, true, Bind(this, &PortalToGameModeBehavior::ReturnUser));
}

}  // namespace tl
