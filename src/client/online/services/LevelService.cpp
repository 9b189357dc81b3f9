/*
 * Sends world requests over the persistent connection and brings the world of the joined room into
 * the session before a play scene is built. The plain requests are one positional message each.
 * LoadGameModeLevelData stores its completion, then either finishes at once with the session's
 * world or asks through GetGameModeLevelData, whose outcome returns to OnLevelDataLoaded or
 * OnLevelDataFailed. There is one completion slot, so a second load replaces the completion of the
 * first.
 */
#include "client/online/services/LevelService.h"

#include "base/Log.h"
#include "client/managers/scene/SceneManager.h"
#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/SFSLobbyConnection.h"
#include "client/online/controller/ConnectionController.h"
#include "client/online/domain/GameInstanceAggregate.h"
#include "client/utils/content/UserContentCacheUpdater.h"
#include "client/utils/errors/ServerError.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/valueobjects/user/UserArenaValueObject.h"

namespace tl {
namespace {

constexpr int32_t NEW_WORLD_ID = 0;
constexpr int32_t NO_THEME = 0;

}  // namespace

// Creating and updating share one command, and the leading id tells them apart: a stored world
// sends its ContentId, a new one 0. A null record also falls back to 0.
void LevelService::UpdateLevel(const Ref<UserArenaValueObject>& vo, const SuccessCallback& callback,
                               const ErrorCallback& errorCallback) {
    persistentConnection()->SendExchange(
        SFSCommand::CREATE_OR_UPDATE_LEVEL, callback, errorCallback,
        Value::MakeList({Value(vo ? vo->ContentId : NEW_WORLD_ID), Value(vo), Value(NO_THEME)}));
}

void LevelService::CreateLevel(const Ref<UserArenaValueObject>& vo, int32_t themeId, const SuccessCallback& callback,
                               const ErrorCallback& errorCallback) {
    persistentConnection()->SendExchange(SFSCommand::CREATE_OR_UPDATE_LEVEL, callback, errorCallback,
                                         Value::MakeList({Value(NEW_WORLD_ID), Value(vo), Value(themeId)}));
}

void LevelService::RemoveLevel(const Ref<UserArenaValueObject>& level) {
    if (!level) {
        return;
    }
    persistentConnection()->SendOnly(SFSCommand::DELETE_LEVEL, Value::MakeList({Value(level->ContentId)}));
    UserContentCacheUpdater::DeleteUserContentValueObject(level);
}

void LevelService::GetQuickplayBattles(int32_t gameMode, bool publicMode, const SuccessCallback& success,
                                       const ErrorCallback& error) {
    persistentConnection()->SendExchange(SFSCommand::GET_BATTLES_QUICKPLAY, success, error,
                                         Value::MakeList({Value(gameMode), Value(publicMode)}));
}

void LevelService::GetLevelDetails(int32_t levelId, const SuccessCallback& callback, const ErrorCallback& error) {
    persistentConnection()->SendExchange(SFSCommand::GET_LEVEL_DETAILS, callback, error,
                                         Value::MakeList({Value(levelId)}));
}

void LevelService::GetGameModeLevelData(int32_t levelId, int32_t gameMode, const SuccessCallback& success,
                                        const ErrorCallback& error) {
    persistentConnection()->SendExchange(SFSCommand::GET_BATTLE_LEVEL, success, error,
                                         Value::MakeList({Value(levelId), Value(gameMode)}));
}

void LevelService::LoadGameModeLevelData(const Callback<void()>& callback) {
    mLevelDataCallback = callback;
    // The game and its level are read unchecked, so a game session must exist before this step
    // runs.
    const Ref<GameLevelConfiguration>& level = UserSessionHelper::pGame->pLevel;
    const Ref<GameInstanceAggregate>& room = level->pAggregate;
    const Ref<UserArenaValueObject>& selected = level->pSelectedLevel;
    if (!room) {
        // Without a room there is no level id or mode to ask for, so the failure path runs
        // directly and nothing is sent.
        OnLevelDataFailed(ServerError::GameNotFound);
        return;
    }
    // The session's copy serves only if it is the room's own world and has voxels. For a room on
    // level 12, world 12 with empty ChunkData is fetched again, and so is a complete world 7.
    if (selected && selected->ContentId == room->levelId() && selected->ChunkData && !selected->ChunkData->empty()) {
        if (Callback<void()> done = mLevelDataCallback) {
            done();
        }
        return;
    }
    GetGameModeLevelData(room->levelId(), room->gameMode(), Bind(this, &LevelService::OnLevelDataLoaded),
                         Bind(this, &LevelService::OnLevelDataFailed));
}

void LevelService::OnLevelDataLoaded(const Value& world) {
    // The world must be in the session before the completion runs, because the completion gets no
    // argument and can find it only there.
    UserSessionHelper::pGame->pLevel->pSelectedLevel = world.asObjectOf<UserArenaValueObject>();
    if (Callback<void()> done = mLevelDataCallback) {
        done();
    }
}

void LevelService::OnLevelDataFailed(const Ref<ServerError>& error) {
    // Without its world the scene cannot be built: the player learns why at once instead of at the time-out.
    LogWarn("the level data of the room being joined failed: {}", error ? error->value : -1);
    // The preparation ends here, so its completion is dropped and cannot run later.
    mLevelDataCallback = nullptr;
    SceneManager::GetInstance()->AbandonPreparation(error ? error : ServerError::Unknown);
}

}  // namespace tl
