#include "client/online/game/GameModeConnectFlow.h"

#include "client/online/domain/GameInstanceAggregate.h"
#include "client/online/game/GameModeConnectAggregateFlow.h"
#include "client/valueobjects/user/UserArenaValueObject.h"

namespace tl {

GameModeConnectFlow::GameModeConnectFlow(Ref<UserArenaValueObject> world, int32_t gameMode)
    : mWorld(std::move(world)), mGameMode(gameMode) {}

void GameModeConnectFlow::Execute() {
    if (!mWorld) {
        return;
    }
    // No room id: the room-host request finds a room of the world or makes one.
    auto room = New<GameInstanceAggregate>();
    room->SetupFromValueObject(mWorld, mGameMode);
    mJoin = New<GameModeConnectAggregateFlow>(room, mWorld);
    Ref<GameModeConnectAggregateFlow> join = mJoin;
    join->Execute();
}

}  // namespace tl
