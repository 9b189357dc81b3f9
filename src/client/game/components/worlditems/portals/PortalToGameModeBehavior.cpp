#include "client/game/components/worlditems/portals/PortalToGameModeBehavior.h"

#include "base/NotBuiltYet.h"
#include "base/Numbers.h"
#include "client/online/game/GameModeQuickPlayFlow.h"
#include "client/valueobjects/catalog/GameModeCatalogItemValueObject.h"
#include "engine3d/Texture3D.h"

namespace tl {

void PortalToGameModeBehavior::SetUpPortalOne(const Value& data) {
    mSnapshotTexture = data.asObjectOf<Texture3D>();
    BasePortalToBehavior::SetUpPortalOne(data);
}

void PortalToGameModeBehavior::SetGameMode(const Ref<GameModeCatalogItemValueObject>& gameMode) {
    mGameMode = gameMode;
    mGameModeId = gameMode ? ToInt32(TextToNumber(gameMode->Id).value_or(-1)) : -1;
}

void PortalToGameModeBehavior::OnEnterPortal() {
    if (mGameMode && !mGameMode->TrainingId.empty()) {
        offerTraining();
    }
    // Whether or not an offer could be shown, the player goes on to the mode: a portal never keeps the robot in.
    join();
}

void PortalToGameModeBehavior::offerTraining() {
    NotBuiltYet("the training offer of game modes");
}

void PortalToGameModeBehavior::join() {
    if (mGameModeId == MINING_GAME_MODE) {
        NotBuiltYet("the mining mode's quick play");
        ReturnUser();
        return;
    }
    New<GameModeQuickPlayFlow>(mGameModeId, true, Bind(this, &PortalToGameModeBehavior::ReturnUser));
}

}  // namespace tl
