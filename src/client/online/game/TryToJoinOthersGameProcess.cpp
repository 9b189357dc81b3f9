/*
 * Checks that a descriptor names a room, derives the matching world record and passes both to a
 * connect flow, all while it is being made. Mode 10 gives a home record; mode 2, for example, an
 * arena record.
 */
#include "client/online/game/TryToJoinOthersGameProcess.h"

#include "base/Log.h"
#include "client/online/domain/GameInstanceAggregate.h"
#include "client/online/game/GameModeConnectAggregateFlow.h"
#include "client/valueobjects/user/UserArenaValueObject.h"

namespace tl {

TryToJoinOthersGameProcess::TryToJoinOthersGameProcess(Ref<GameInstanceAggregate> room) : mRoom(std::move(room)) {}

void TryToJoinOthersGameProcess::OnConstructed() {
    // A null or unnamed room ends here with a log line alone; no popup opens.
    if (!mRoom || !mRoom->HasRoomInformation()) {
        LogWarn("join: a room to join names no room");
        return;
    }
    // The world itself comes with the scene's preparation; the record only names it.
    const Ref<UserArenaValueObject> world = mRoom->gameMode() == HOME_GAME_MODE
                                                ? Ref<UserArenaValueObject>(mRoom->ToUserHomeValueObject())
                                                : mRoom->ToUserArenaValueObject();
    LogInfo("join: into room {} of game mode {}", mRoom->uuid().value_or(""), mRoom->gameMode());
    New<GameModeConnectAggregateFlow>(mRoom, world)->Execute();
}

}  // namespace tl
