#include "client/online/services/LevelService.h"

#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/SFSLobbyConnection.h"
#include "client/online/controller/ConnectionController.h"

namespace tl {

void LevelService::GetQuickplayBattles(int32_t gameMode, bool publicMode, const Callback<void(const Value&)>& success,
                                       const Callback<void(const Ref<ServerError>&)>& error) {
    persistentConnection()->SendExchange(SFSCommand::GET_BATTLES_QUICKPLAY, success, error,
                                         Value::MakeList({Value(gameMode), Value(publicMode)}));
}

void LevelService::GetGameModeLevelData(int32_t levelId, int32_t gameMode, const Callback<void(const Value&)>& success,
                                        const Callback<void(const Ref<ServerError>&)>& error) {
    persistentConnection()->SendExchange(SFSCommand::GET_BATTLE_LEVEL, success, error,
                                         Value::MakeList({Value(levelId), Value(gameMode)}));
}

}  // namespace tl
