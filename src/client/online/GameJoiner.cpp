/*
 * Runs one join from start to finish: it picks the connection for the descriptor's mode, clears an
 * older session if needed, asks for the room and reports the outcome. OnConstructed leads to
 * Connect, directly or after some frames, and the answer arrives in OnJoinResult or OnJoinError. A
 * success goes to the caller's callback or a scene change; an error waits for the GPU context
 * first. Both ends call Dispose, and mDisposed turns later answers into no-ops.
 */
#include "client/online/GameJoiner.h"

#include "client/app/state/ApplicationStateHandler.h"
#include "client/managers/scene/SceneManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameModesCatalogItemCollection.h"
#include "client/online/connections/sfs/SFSGameConnection.h"
#include "client/online/controller/ConnectionController.h"
#include "client/online/domain/GameInstanceAggregate.h"
#include "client/utils/actions/GameAction.h"
#include "client/valueobjects/catalog/GameModeCatalogItemValueObject.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/valueobjects/user/UserContentValueObject.h"
#include "platform/frame/StageController.h"

namespace tl {
namespace {

struct GameModeScene {
    int32_t gameMode;
    int32_t sceneId;
};

// A mode can be joinable without being listed here: 1 has a similar-room rule but no scene, so its
// join changes scene only if the success callback does so.
constexpr GameModeScene JOIN_SCENES[] = {
    {0, SceneManager::SCENE_ID_BATTLE},       {2, SceneManager::SCENE_ID_ARENA_CREATOR},
    {3, SceneManager::SCENE_ID_CHAT_SCENE},   {4, SceneManager::SCENE_ID_PARKOUR_SCENE},
    {8, SceneManager::SCENE_ID_MINING_SCENE}, {10, SceneManager::SCENE_ID_HOME},
};

// Modes whose rooms are interchangeable: when the asked room is gone, a similar one will do.
constexpr int32_t FIND_SIMILAR_MODES[] = {0, 1, 3, 4, 6, 7, 8, 10};

}  // namespace

GameJoiner::GameJoiner(Ref<GameInstanceAggregate> aggregate, Ref<UserArenaValueObject> world,
                       Callback<void(int32_t)> success, Callback<void(const Ref<ServerError>&)> error,
                       Callback<void()> completed)
    : mAggregate(std::move(aggregate)), mArenaValueObject(std::move(world)), mSuccessCallback(std::move(success)),
      mErrorCallback(std::move(error)), mOnCompleted(std::move(completed)) {}

// Mode 4 is in the list and yields the find-similar behaviour; mode 2 is not, so a failed join
// there stays a failure.
int32_t GameJoiner::BehaviourFor(int32_t gameMode) {
    for (int32_t mode : FIND_SIMILAR_MODES) {
        if (mode == gameMode) {
            return BEHAVIOUR_FIND_SIMILAR_ON_FAIL;
        }
    }
    return BEHAVIOUR_FAIL;
}

int32_t GameJoiner::SceneFor(int32_t gameMode) {
    for (const GameModeScene& entry : JOIN_SCENES) {
        if (entry.gameMode == gameMode) {
            return entry.sceneId;
        }
    }
    return SceneManager::NO_SCENE;
}

void GameJoiner::OnConstructed() {
    const int32_t mode = mAggregate->gameMode();
    mSfsConnection = getGameConnection(mode);
    mBehaviour = BehaviourFor(mode);
    if (!mSfsConnection->IsConnectedToServer()) {
        Connect();
        return;
    }
    mSfsConnection->DisposeConnection();
    mWaitFrames = 0;
    // Kept in a member because StopWaiting must remove the same callback that was added here.
    mWaitFrame = Bind(this, &GameJoiner::OnWaitFrame);
    mWaiting = true;
    StageController::getInstance()->enterFrame()->add(mWaitFrame);
}

void GameJoiner::OnWaitFrame(double) {
    // The count rises before the test, so with a wait of 15 the first 14 frames return and the
    // fifteenth connects.
    if (++mWaitFrames < RECONNECT_WAIT_FRAMES) {
        return;
    }
    StopWaiting();
    Connect();
}

void GameJoiner::Connect() {
    if (mDisposed || !mSfsConnection) {
        return;
    }
    // The connection holds the joiner until it answers; nobody else needs to.
    mSfsConnection->ConnectToBattle(mAggregate, mBehaviour, Bind(this, &GameJoiner::OnJoinResult),
                                    Bind(this, &GameJoiner::OnJoinError));
}

void GameJoiner::OnJoinResult() {
    // A join that ends after the joiner was disposed changes nothing.
    if (mDisposed) {
        return;
    }
    // The callbacks below may drop the last outside reference; this one keeps the joiner alive
    // until Dispose has run.
    Ref<GameJoiner> self(this);
    const int32_t mode = mAggregate->gameMode();
    if (Ref<GameModeCatalogItemValueObject> entry = CatalogsModel::pGameModeCatalog->GetValueObject(mode)) {
        GameAction::ENTER_GAME_MODE->DispatchWithParams(Value(entry));
    }
    // Called through a local copy, since a callback that disposes the joiner clears the member
    // while the call is still running. A success callback replaces the scene change, while the
    // completed callback follows either way.
    if (Callback<void(int32_t)> success = mSuccessCallback) {
        success(mode);
    } else if (const int32_t scene = SceneFor(mode); scene != SceneManager::NO_SCENE) {
        SceneManager::GetInstance()->ChangeScene(
            scene, Value::MakeMap({{PARAM_AGGREGATE, Value(mAggregate)}, {PARAM_WORLD, Value(mArenaValueObject)}}));
    }
    if (Callback<void()> completed = mOnCompleted) {
        completed();
    }
    Dispose();
}

void GameJoiner::OnJoinError(const Ref<ServerError>& error) {
    if (mDisposed) {
        return;
    }
    if (Ref<SFSGameConnection> connection = std::exchange(mSfsConnection, nullptr)) {
        connection->DisposeConnection();
    }
    // Stored before registering, because OnContext3DReady reads it and may be called during the
    // registration.
    mErrorData = error;
    StopWaiting();
    // A failed join is reported only while the GPU context is there to show it.
    ApplicationStateHandler::context->RegisterAndCallNoClosure(Ref<GameJoiner>(this));
}

void GameJoiner::OnContext3DReady() {
    if (mDisposed) {
        return;
    }
    Ref<GameJoiner> self(this);
    if (Callback<void(const Ref<ServerError>&)> error = mErrorCallback) {
        error(mErrorData);
    }
    // Ends the failed join without the completed callback, which belongs to the success path.
    Dispose();
}

// Can be called repeatedly. Clearing the callbacks releases whatever they captured, and only the
// reference to the connection is dropped, so a joined room stays connected.
void GameJoiner::Dispose() {
    mDisposed = true;
    StopWaiting();
    mSfsConnection = nullptr;
    mSuccessCallback = nullptr;
    mErrorCallback = nullptr;
    mOnCompleted = nullptr;
}

void GameJoiner::StopWaiting() {
    if (mWaiting) {
        // The removal needs mWaitFrame still set, so the member is cleared only afterwards. The
        // flag keeps a joiner that never waited from removing anything.
        StageController::getInstance()->enterFrame()->remove(mWaitFrame);
        mWaiting = false;
    }
    mWaitFrame = nullptr;
}

}  // namespace tl
