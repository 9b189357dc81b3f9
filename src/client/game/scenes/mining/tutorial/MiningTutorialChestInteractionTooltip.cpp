/*
 * Passes a tap on to the training's command handler, which gives out the loot. The claim is marked
 * only once scene and handler are found, so an earlier tap leaves the button usable.
 */
#include "client/game/scenes/mining/tutorial/MiningTutorialChestInteractionTooltip.h"

#include "base/Log.h"
#include "client/game/scenes/mining/tutorial/MiningTutorialCommandHandler.h"
#include "client/game/scenes/mining/tutorial/MiningTutorialScene.h"

namespace tl {

void MiningTutorialChestInteractionTooltip::OnClick(const Ref<Object>&) {
    // Keeps the tooltip alive until the handler returns.
    Ref<MiningTutorialChestInteractionTooltip> self(this);
    const Ref<MiningTutorialScene> scene = MiningTutorialScene::current();
    if (mClaimed || !scene || !scene->pTutorialCommandHandler) {
        return;
    }
    mClaimed = true;
    LogInfo("mining training: claiming the chest at ({}, {}, {})", cellX(), cellY(), cellZ());
    scene->pTutorialCommandHandler->OnTutorialChestLooted();
}

}  // namespace tl
