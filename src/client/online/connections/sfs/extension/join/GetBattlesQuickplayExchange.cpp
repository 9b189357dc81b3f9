#include "client/online/connections/sfs/extension/join/GetBattlesQuickplayExchange.h"

#include "client/managers/scene/BaseScene.h"
#include "client/online/domain/GameInstanceAggregate.h"
#include "client/online/services/distribution/ServerInfo.h"

namespace tl {

void GetBattlesQuickplayExchange::FillParams(WireObject& params, const Value& args) {
    mGameMode = args[0].asInt();
    params.putInt(KEY_GAME_MODE, mGameMode);
    params.putBool(KEY_PRIVATE, !args[1].asBool());
    Ref<BaseScene> scene = BaseScene::current();
    params.putBool(KEY_FROM_LOBBY, scene && scene->gameMode() == LOBBY_GAME_MODE);
}

Value GetBattlesQuickplayExchange::ProcessResponse(const WireObject& reply) {
    // A record of its own per reply, so that a later reply does not rewrite a room already being joined.
    auto room = New<GameInstanceAggregate>();
    const int32_t levelId = reply.containsKey(REPLY_LEVEL_ID) ? reply.getInt(REPLY_LEVEL_ID) : -1;
    room->Setup(reply.getOptionalText(REPLY_UUID), levelId, -1, std::nullopt, mGameMode);
    room->pServerInfo->pHost = reply.getOptionalText(REPLY_HOST).value_or("");
    return Value(room);
}

}  // namespace tl
