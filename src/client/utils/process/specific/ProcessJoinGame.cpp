/*
 * Joins the room that an aggregate describes and, once in, gives the current game scene its own
 * player id and starts its command handler before finishing. A failure disposes the step and,
 * unless the current scene has already been exited, stores the error in the session and changes to
 * the lobby. The joiner is made on execution, held until disposal, and reports back through weak
 * references.
 */
#include "client/utils/process/specific/ProcessJoinGame.h"

#include "client/game/scenes/game/GameCommandHandler.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/managers/scene/BaseScene.h"
#include "client/managers/scene/SceneManager.h"
#include "client/online/GameJoiner.h"
#include "client/online/connections/sfs/SFSGameConnection.h"
#include "client/online/controller/ConnectionController.h"
#include "client/online/domain/GameInstanceAggregate.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"

namespace tl {

ProcessJoinGame::ProcessJoinGame(Ref<GameInstanceAggregate> aggregate, std::string loadingId)
    : BaseEnqueableProcess(std::move(loadingId)), mAggregate(std::move(aggregate)) {}

void ProcessJoinGame::onExecute() {
    Weak<ProcessJoinGame> weak(Ref<ProcessJoinGame>(this));
    mJoiner = New<GameJoiner>(mAggregate, nullptr, Callback<void(int32_t)>([weak](int32_t) {
                                  if (Ref<ProcessJoinGame> node = weak.lock()) {
                                      node->OnJoined();
                                  }
                              }),
                              Callback<void(const Ref<ServerError>&)>([weak](const Ref<ServerError>& error) {
                                  if (Ref<ProcessJoinGame> node = weak.lock()) {
                                      node->OnFailed(error);
                                  }
                              }));
}

void ProcessJoinGame::OnJoined() {
    // Without a current game scene there is nothing to bind, and the step still finishes.
    if (Ref<GameScene> scene = GameScene::current()) {
        // Comes before StartListening, so that the first command handled finds the scene's
        // credentials updated.
        scene->UpdateCredentials(getGameConnection(mAggregate->gameMode())->ownID());
        if (scene->pCommandHandler) {
            scene->pCommandHandler->StartListening();
        }
    }
    Finish();
}

void ProcessJoinGame::OnFailed(const Ref<ServerError>& error) {
    // Keeps the step alive through its own disposal and the scene change, either of which may drop
    // the last other reference.
    Ref<ProcessJoinGame> self(this);
    // Done first, so that the joiner is released on both ways out below. This path does not call
    // Finish: a failed join is not reported as a completed step.
    dispose();
    if (const Ref<BaseScene> scene = BaseScene::current(); scene && scene->exited()) {
        return;  // the change away from the scene it prepares, such as a lost connection's, chose where the player goes
    }
    // Stored before the scene change, so that the error is in place when the lobby opens.
    UserSessionHelper::pError->pValue = error;
    SceneManager::GetInstance()->ChangeScene(SceneManager::SCENE_ID_LOBBY);
}

void ProcessJoinGame::dispose() {
    if (Ref<GameJoiner> joiner = std::exchange(mJoiner, nullptr)) {
        joiner->Dispose();
    }
    BaseEnqueableProcess::dispose();
}

}  // namespace tl
