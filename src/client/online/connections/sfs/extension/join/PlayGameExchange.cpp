/*
 * Asks for the host of a described room and joins the answer to that description. `FillParams`
 * keeps the descriptor because `ProcessResponse` starts its result from it.
 */
#include "client/online/connections/sfs/extension/join/PlayGameExchange.h"

#include "client/online/domain/GameInstanceAggregate.h"
#include "client/online/services/distribution/ServerInfo.h"

namespace tl {

void PlayGameExchange::FillParams(WireObject& params, const Value& args) {
    mRequested = args[0].asObjectOf<GameInstanceAggregate>();
    // Without a descriptor no key is written, and the result later holds just what the reply
    // brings.
    if (!mRequested) {
        return;
    }
    const int32_t mode = mRequested->gameMode();
    params.putInt(KEY_LEVEL_ID, mRequested->levelId());
    params.putInt(KEY_GAME_MODE, mode);
    params.putInt(KEY_CONTENT_GROUP, mode == HOME_GAME_MODE ? CONTENT_GROUP_HOME : CONTENT_GROUP_WORLD);
    params.putInt(KEY_BEHAVIOUR, args[1].asInt());
    params.putBool(KEY_PRIVATE, !mRequested->publicMode());
    params.putOptionalText(KEY_LAYOUT_ID, mRequested->layoutId());
    params.putOptionalText(KEY_ROOM_ID, mRequested->uuid());
}

Value PlayGameExchange::ProcessResponse(const WireObject& reply) {
    // Each reply gets a record of its own, so that no reply clears what a live room still refers to.
    auto result = New<GameInstanceAggregate>();
    if (mRequested) {
        result->CopyFrom(mRequested);
    }
    result->pServerInfo->pHost = reply.getOptionalText(REPLY_HOST).value_or("");
    // Set after the copy, so that the reply's room id takes the place of the requested one.
    result->setUuid(reply.getOptionalText(REPLY_UUID));
    return Value(result);
}

}  // namespace tl
