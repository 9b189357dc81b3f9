#include "client/game/scenes/mining/MiningCommandHandler.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/Log.h"
#include "base/NotBuiltYet.h"
#include "client/config/VoxelConfig.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/scenes/mining/LavaSurgeHandler.h"
#include "client/game/scenes/mining/MiningChunkHider.h"
#include "client/game/scenes/mining/MiningScene.h"
#include "client/game/scenes/mining/ui/MiningSceneHUD.h"
#include "client/managers/scene/SceneStateManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/GameBlocksCatalogItemCollection.h"
#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/domain/BaseGameInitialReceiveData.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/progress/MiningUserModel.h"
#include "client/utils/voxel/CompositionDataEntry.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"

namespace tl {
namespace {

constexpr int32_t MINED_FIRST_BLOCK_TILE = 10;
constexpr const char* MINED_UNBREAKABLE = "16";

/// The commands whose pieces (bots, chests, teleports, pets) are built apart; their messages are heard meanwhile.
constexpr const char* MINING_NOT_SHOWN[] = {
    SFSCommand::MINING_LASER_BEGIN,  SFSCommand::MINING_LASER_END,    SFSCommand::MINING_BOT_UPGRADED,
    SFSCommand::MINING_CHEST_STATUS, SFSCommand::MINING_CHEST_REWARD, SFSCommand::MINING_TELEPORT_STATUS,
    SFSCommand::MINING_PET_SEARCH,   SFSCommand::MINING_PET_RETURNED, SFSCommand::MINING_PET_FETCH,
};

}  // namespace

MiningCommandHandler::MiningCommandHandler(const Ref<MiningScene>& scene)
    : GameCommandHandler(scene), mMiningScene(scene) {}

void MiningCommandHandler::OnStartListening() {
    RegisterGameEventReceive(SFSCommand::MINING_BLOCK_MINED, Bind(this, &MiningCommandHandler::receiveBlockMined));
    RegisterGameEventReceive(SFSCommand::DYNAMITE_EXPLODED, Bind(this, &MiningCommandHandler::receiveBlast));
    RegisterGameEventReceive(SFSCommand::ROOM_STATE, Bind(this, &MiningCommandHandler::receiveRoomState));
    RegisterGameEventReceive(SFSCommand::DEATHMATCH_SUBSTATE, Bind(this, &MiningCommandHandler::receiveRoundClock));
    RegisterGameEventReceive(SFSCommand::MINING_LAVA_SURGE, Bind(this, &MiningCommandHandler::receiveLava));
    for (const char* command : MINING_NOT_SHOWN) {
        RegisterGameEventReceive(command, Bind(this, &MiningCommandHandler::receiveNotShown));
    }
}

void MiningCommandHandler::OnStopListening() {
    for (const char* command : {SFSCommand::MINING_BLOCK_MINED, SFSCommand::DYNAMITE_EXPLODED, SFSCommand::ROOM_STATE,
                                SFSCommand::DEATHMATCH_SUBSTATE, SFSCommand::MINING_LAVA_SURGE}) {
        UnregisterGameEventReceiver(command);
    }
    for (const char* command : MINING_NOT_SHOWN) {
        UnregisterGameEventReceiver(command);
    }
}

void MiningCommandHandler::OnGameInitialEvent(const Ref<BaseGameInitialReceiveData>& snapshot) {
    GameCommandHandler::OnGameInitialEvent(snapshot);
    NotBuiltYet("the mining HUD's clock from the room's entry");
}

void MiningCommandHandler::receiveBlockMined(const Value& value) {
    std::vector<int32_t> actors;
    for (const Value& actor : value[0].asList()) {
        actors.push_back(actor.asInt());
    }
    OnBlockMined(actors, value[1].asInt(), value[2].asInt(), value[3].asInt(), value[4].asInt());
}

void MiningCommandHandler::receiveBlast(const Value& value) {
    OnDynamiteExploded(value[0].asInt(), value[1].asInt(), value[2].asInt(), value[3].asInt());
}

void MiningCommandHandler::receiveRoomState(const Value& value) {
    OnRoomStateUpdated(value.asInt());
}

void MiningCommandHandler::receiveRoundClock(const Value& value) {
    OnRoundClock(value[0].asInt(), value[1].asNumber());
}

void MiningCommandHandler::receiveLava(const Value& value) {
    if (const Ref<MiningScene> scene = miningScene(); scene && scene->pLavaHandler) {
        scene->pLavaHandler->SetState(value[0].asInt(), value[1].asInt(), value[2].asInt());
    }
}

void MiningCommandHandler::receiveNotShown(const Value&) {
    NotBuiltYet("the mining bots, chests, teleports and pets");
}

void MiningCommandHandler::OnBlockMined(const std::vector<int32_t>& actorIds, int32_t x, int32_t y, int32_t z,
                                        int32_t rewardId) {
    if (!miningScene()) {
        return;
    }
    if (!actorIds.empty()) {
        NotBuiltYet("the mining bots' lasers and the crystals' flight");
    }
    (void)rewardId;
    ClearCell(x, y, z);
    ReachedRow(y);
}

void MiningCommandHandler::OnDynamiteExploded(int32_t x, int32_t y, int32_t z, int32_t radius) {
    const Ref<MiningScene> scene = miningScene();
    if (!scene || !scene->pArena || !scene->pArena->pChunkManager) {
        return;
    }
    const VoxelConfig& config = *scene->pArena->pChunkManager->pVoxelsConfig;
    int32_t lowest = std::numeric_limits<int32_t>::max();
    for (int32_t cx = std::max(0, x - radius); cx < x + radius; ++cx) {
        for (int32_t cy = std::max(0, y - radius); cy < y + radius; ++cy) {
            for (int32_t cz = std::max(0, z - radius); cz < z + radius; ++cz) {
                const int32_t dx = cx - x;
                const int32_t dy = cy - y;
                const int32_t dz = cz - z;
                if (dx * dx + dy * dy + dz * dz >= radius * radius) {
                    continue;
                }
                lowest = std::min(lowest, cy);
                if (cx >= config.pVoxelsPerWidth || cz >= config.pVoxelsPerDepth || cy < 1 ||
                    cy >= config.pVoxelsPerHeight - config.pChunkSize) {
                    continue;
                }
                const int32_t tile = scene->pArena->pChunkManager->GetVoxelInTile(cx, cy, cz);
                const Ref<BaseBlockCatalogItemValueObject> block =
                    tile >= MINED_FIRST_BLOCK_TILE ? CatalogsModel::pGameBlocksCatalog->GetValueObjectByTileId(tile)
                                                   : nullptr;
                if (!block || block->IsType(MINED_UNBREAKABLE)) {
                    continue;
                }
                OnBlockExplodedAt(cx, cy, cz);
                ClearCell(cx, cy, cz);
            }
        }
    }
    if (lowest != std::numeric_limits<int32_t>::max()) {
        ReachedRow(lowest);
    }
}

void MiningCommandHandler::OnRoomStateUpdated(int32_t state) {
    const Ref<MiningScene> scene = miningScene();
    if (!scene || state == scene->pGameRoomState) {
        return;
    }
    scene->pGameRoomState = state;
    scene->ChangeRoundState(state);
}

void MiningCommandHandler::OnRoundClock(int32_t, double timeLeftMs) {
    if (const Ref<MiningScene> scene = miningScene(); scene && scene->pHud) {
        scene->pHud->StartTimer(timeLeftMs);
    }
}

void MiningCommandHandler::ClearCell(int32_t x, int32_t y, int32_t z) {
    const Ref<MiningScene> scene = miningScene();
    if (!scene || !scene->pArena || !scene->pArena->pChunkManager) {
        return;
    }
    CompositionDataEntry empty(x, y, z, 0);
    scene->pArena->pChunkManager->SetVoxelData(x, y, z, empty, true, false, false, false);
}

void MiningCommandHandler::ReachedRow(int32_t y) {
    const Ref<MiningScene> scene = miningScene();
    if (!scene || !scene->pArena || !scene->pArena->pChunkManager) {
        return;
    }
    const VoxelConfig& config = *scene->pArena->pChunkManager->pVoxelsConfig;
    const int32_t depth = config.pVoxelsPerHeight - y - static_cast<int32_t>(config.pGridSize);
    if (GameModels::pUser && GameModels::pUser->MiningData) {
        GameModels::pUser->MiningData->OnDepthLevelMined(depth);
    }
    if (scene->pChunkHider && config.pChunkSize > 0) {
        scene->pChunkHider->VisitChunkY(y / config.pChunkSize);
    }
}

}  // namespace tl
