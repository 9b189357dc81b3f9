/*
 * Takes a player into a room in up to three waits: the joiner connects, the room acknowledges the
 * entry and, if asked for, the room's world arrives. Start hands OnJoined to a new joiner,
 * OnJoined sends the entry, and OnEntered completes or requests the world that OnLevelData puts
 * into the session. Replies hold the flow weakly, so its owner must keep a reference until it
 * ends.
 */
#include "client/online/game/GameJoinerFlow.h"

#include "client/game/components/avatar/behaviors/RobotAvatarPositionBehaviors.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/objects/GameObject.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/editor/tools/BaseEditorAction.h"
#include "client/game/scenes/game/GameCommandHandler.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/online/GameJoiner.h"
#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/SFSGameConnection.h"
#include "client/online/controller/ConnectionController.h"
#include "client/online/domain/GameInstanceAggregate.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/valueobjects/user/UserContentValueObject.h"

namespace tl {

GameJoinerFlow::GameJoinerFlow(Ref<GameInstanceAggregate> aggregate, Callback<void()> joinCallback,
                               Callback<void()> success, Callback<void()> error, bool fetchLevel)
    : mAggregate(std::move(aggregate)), mInnerJoinCallback(std::move(joinCallback)), mSuccess(std::move(success)),
      mError(std::move(error)), mFetchLevelData(fetchLevel) {}

void GameJoinerFlow::Start() {
    // Listening pauses until OnJoined resumes it, so the scene does not act on room commands while
    // it is between rooms.
    if (Ref<GameScene> scene = GameScene::current(); scene && scene->pCommandHandler) {
        scene->pCommandHandler->StopListening();
    }
    // A repeated Start drops the earlier attempt. Emptying the member first keeps re-entrant code
    // from disposing the joiner twice.
    if (Ref<GameJoiner> previous = std::exchange(mJoiner, nullptr)) {
        previous->Dispose();
    }
    // The flow owns the joiner, which is given these callbacks: strong references in them could
    // close a cycle and keep both alive.
    Weak<GameJoinerFlow> weak(Ref<GameJoinerFlow>(this));
    mJoiner = New<GameJoiner>(mAggregate, nullptr, Callback<void(int32_t)>([weak](int32_t) {
                                  if (Ref<GameJoinerFlow> flow = weak.lock()) {
                                      flow->OnJoined();
                                  }
                              }),
                              Callback<void(const Ref<ServerError>&)>([weak](const Ref<ServerError>&) {
                                  if (Ref<GameJoinerFlow> flow = weak.lock()) {
                                      flow->OnError();
                                  }
                              }));
}

void GameJoinerFlow::OnJoined() {
    if (mDisposed) {
        return;
    }
    Ref<GameJoinerFlow> self(this);
    const int32_t mode = mAggregate->gameMode();
    Ref<SFSGameConnection> connection = getGameConnection(mode);
    Ref<GameObject> controlled;
    if (Ref<GameScene> scene = GameScene::current()) {
        controlled = scene->GetUserControlledGameObject();
        // The scene gets the new connection's own id before commands flow again.
        scene->UpdateCredentials(connection->ownID());
        if (scene->pCommandHandler) {
            scene->pCommandHandler->StartListening();
        }
    }
    // The order shared by the editor actions restarts at 0 for co-building alone, before the entry
    // is sent.
    if (mode == COOP_GAME_MODE) {
        BaseEditorAction::pGlobalOrder = 0;
    }
    if (Callback<void()> joined = mInnerJoinCallback) {
        joined();
    }
    Weak<GameJoinerFlow> weak(self);
    // The controlled object travels as a one-element list; with no scene or no such object an
    // empty value goes out and the entry is still sent.
    connection->SendExchange(SFSCommand::ENTER_GAME, ExchangeCallback([weak] {
                                 if (Ref<GameJoinerFlow> flow = weak.lock()) {
                                     flow->OnEntered();
                                 }
                             }),
                             ExchangeErrorCallback([weak](const Ref<ServerError>&) {
                                 if (Ref<GameJoinerFlow> flow = weak.lock()) {
                                     flow->OnError();
                                 }
                             }),
                             controlled ? Value::MakeList({Value(controlled)}) : Value());
}

void GameJoinerFlow::SendOwnPositionNow() {
    const Ref<GameScene> scene = GameScene::current();
    const Ref<GameObject> controlled = scene ? scene->GetUserControlledGameObject() : nullptr;
    if (!controlled) {
        return;
    }
    // The room hears where the player stands as soon as they are in, not at the sender's next turn.
    if (const auto sender = As<BaseOnlinePositionSender>(
            controlled->GetBehaviorByType(BehaviorType::BEHAVIOR_ONLINE_POSITION_UPDATE))) {
        sender->SendNow();
    }
}

void GameJoinerFlow::OnEntered() {
    if (mDisposed) {
        return;
    }
    // Set only after the acknowledged entry, so a failed join leaves the session's aggregate
    // untouched here.
    UserSessionHelper::pGame->pLevel->pAggregate = mAggregate;
    SendOwnPositionNow();
    if (!mFetchLevelData) {
        Complete();
        return;
    }
    Ref<GameScene> scene = GameScene::current();
    // The player's own world needs no request. If the scene, arena or record is missing, ownership
    // is unknown and the room is asked.
    if (scene && scene->pArena && scene->pArena->pVo && scene->pArena->pVo->isOwn()) {
        Complete();
        return;
    }
    Weak<GameJoinerFlow> weak(Ref<GameJoinerFlow>(this));
    getGameConnection(mAggregate->gameMode())
        ->SendExchangeNoParams(SFSCommand::GET_LEVEL_COOP_DATA, ExchangeCallback([weak](const Value& reply) {
                                   if (Ref<GameJoinerFlow> flow = weak.lock()) {
                                       flow->OnLevelData(reply);
                                   }
                               }),
                               nullptr);
}

void GameJoinerFlow::OnLevelData(const Value& reply) {
    Ref<UserArenaValueObject> world = reply.asObjectOf<UserArenaValueObject>();
    if (mDisposed || !world) {
        return;
    }
    // Editor and level share this one record, in place before the success callback runs.
    UserSessionHelper::pEditor->pCurrentContent = world;
    UserSessionHelper::pEditor->pIsClone = false;
    UserSessionHelper::pGame->pLevel->pSelectedLevel = world;
    UserSessionHelper::pGame->pLevel->pAggregate = mAggregate;
    Complete();
}

void GameJoinerFlow::Complete() {
    if (Callback<void()> success = mSuccess) {
        success();
    }
}

void GameJoinerFlow::OnError() {
    if (mDisposed) {
        return;
    }
    Ref<GameJoinerFlow> self(this);
    // The owner hears first. Should its callback dispose the flow, the exchange below finds no
    // joiner left, so none is disposed twice.
    if (Callback<void()> error = mError) {
        error();
    }
    if (Ref<GameJoiner> joiner = std::exchange(mJoiner, nullptr)) {
        joiner->Dispose();
    }
}

void GameJoinerFlow::Dispose() {
    // Raised before the joiner goes, so a reply caused by the disposal is ignored; neither success
    // nor error is called.
    mDisposed = true;
    if (Ref<GameJoiner> joiner = std::exchange(mJoiner, nullptr)) {
        joiner->Dispose();
    }
}

}  // namespace tl
