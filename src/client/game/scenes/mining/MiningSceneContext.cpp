#include "client/game/scenes/mining/MiningSceneContext.h"

#include "client/game/scenes/mining/MiningScene.h"
#include "client/game/scenes/mining/ui/MiningSceneHUD.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/SFSGameConnection.h"
#include "client/online/controller/ConnectionController.h"

namespace tl {

MiningSceneContext::MiningSceneContext(const Ref<MiningScene>& scene) : mScene(scene) {}

void MiningSceneContext::StartMining(int32_t x, int32_t y, int32_t z, int32_t face) {
    if (const Ref<SFSGameConnection> connection =
            ConnectionController::GetInstance()->GetConnectionFor(MiningScene::GAME_MODE)) {
        connection->SendOnly(SFSCommand::MINING_LASER_BEGIN, Value::MakeList({x, y, z, face}));
    }
}

void MiningSceneContext::StopMining() {
    if (const Ref<SFSGameConnection> connection =
            ConnectionController::GetInstance()->GetConnectionFor(MiningScene::GAME_MODE)) {
        connection->SendOnlyNoParams(SFSCommand::MINING_LASER_END);
    }
}

int32_t MiningSceneContext::availableSocialActions() const {
    int32_t actions = SOCIAL_ACTION_CAMERA_MODE | SOCIAL_ACTION_MINING_TOOLS;
    if (CatalogsModel::pGameParameters && CatalogsModel::pGameParameters->pMiningHasGadgetsEnabled) {
        actions |= SOCIAL_ACTION_SOCIAL_ITEMS;
    }
    return actions;
}

Ref<Object> MiningSceneContext::hud() const {
    const Ref<MiningScene> scene = mScene.lock();
    return scene ? Ref<Object>(scene->pHud) : nullptr;
}

void MiningSceneContext::OnHideUI() {
    if (const Ref<MiningScene> scene = mScene.lock(); scene && scene->pHud) {
        scene->pHud->setVisible(false);
    }
}

void MiningSceneContext::OnShowUI() {
    if (const Ref<MiningScene> scene = mScene.lock(); scene && scene->pHud) {
        scene->pHud->setVisible(true);
    }
}

void MiningSceneContext::Dispose() {
    BaseSceneContext::Dispose();
    mScene.reset();
}

}  // namespace tl
