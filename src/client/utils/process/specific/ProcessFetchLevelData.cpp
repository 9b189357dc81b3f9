/*
 * Sends one exchange on the game connection for the room's mode and, when the reply yields a
 * world, stamps it with the room's owner and stores it in the shared editor and game sessions
 * before finishing. Without a connection or a world in the reply, the step stays unfinished.
 */
#include "client/utils/process/specific/ProcessFetchLevelData.h"

#include <utility>

#include "client/online/connections/sfs/SFSGameConnection.h"
#include "client/online/controller/ConnectionController.h"
#include "client/online/domain/GameInstanceAggregate.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/valueobjects/user/UserContentValueObject.h"

namespace tl {

ProcessFetchLevelData::ProcessFetchLevelData(Ref<GameInstanceAggregate> aggregate, std::string loadingId)
    : BaseEnqueableProcess(std::move(loadingId)), mAggregate(std::move(aggregate)) {}

void ProcessFetchLevelData::onExecute() {
    Ref<SFSGameConnection> connection = mAggregate ? getGameConnection(mAggregate->gameMode()) : nullptr;
    if (!connection) {
        return;  // no reply can come; the preparation's time-out ends the wait
    }
    Weak<ProcessFetchLevelData> weak(Ref<ProcessFetchLevelData>(this));
    connection->SendExchange(COMMAND, Callback<void(const Value&)>([weak](const Value& reply) {
                                 Ref<ProcessFetchLevelData> node = weak.lock();
                                 if (node) {
                                     node->OnLevelData(reply.asObjectOf<UserArenaValueObject>());
                                 }
                             }),
                             nullptr, Value());
}

void ProcessFetchLevelData::OnLevelData(const Ref<UserArenaValueObject>& world) {
    // The aggregate is empty after disposal, and mDone keeps a repeated call from replacing the
    // session's content.
    if (!world || !mAggregate || mDone) {
        return;
    }
    world->OwnerId = mAggregate->ownerId();
    // A room without an owner profile id leaves an empty string here.
    world->OwnerProfileId = mAggregate->ownerProfileId().value_or("");
    // The editor and the game refer to the same world object. All four fields are set before
    // Finish, because a following step may read the session as soon as this one ends.
    UserSessionHelper::pEditor->pCurrentContent = world;
    UserSessionHelper::pEditor->pIsClone = false;
    UserSessionHelper::pGame->pLevel->pSelectedLevel = world;
    UserSessionHelper::pGame->pLevel->pAggregate = mAggregate;
    Finish();
}

void ProcessFetchLevelData::dispose() {
    BaseEnqueableProcess::dispose();
    mAggregate = nullptr;
}

}  // namespace tl
