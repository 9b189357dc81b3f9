/*
 * Turns a tap into a request that carries the chest's cell and the user's actor id. Nothing on the
 * chest changes here, and without a connection for the mining mode or a user the tap does nothing.
 */
#include "client/game/scenes/mining/chests/MiningChestClaimTooltip.h"

#include "base/Log.h"
#include "client/game/scenes/mining/MiningScene.h"
#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/SFSGameConnection.h"
#include "client/online/controller/ConnectionController.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"

namespace tl {

void MiningChestClaimTooltip::OnClick(const Ref<Object>&) {
    // Keeps the tooltip alive until the call ends, even if its other references are dropped
    // meanwhile.
    Ref<MiningChestClaimTooltip> self(this);
    const Ref<SFSGameConnection> connection =
        ConnectionController::GetInstance()->GetConnectionFor(MiningScene::GAME_MODE);
    if (!connection || !GameModels::pUser) {
        return;
    }
    LogInfo("mining: claiming the chest at ({}, {}, {})", cellX(), cellY(), cellZ());
    connection->SendOnly(SFSCommand::MINING_CHEST_REWARD,
                         Value::MakeList({cellX(), cellY(), cellZ(), GameModels::pUser->ActorId}));
}

}  // namespace tl
