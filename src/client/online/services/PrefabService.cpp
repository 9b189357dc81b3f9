/*
 * Carries prefab requests over two connections: stored prefabs go through the persistent one,
 * temporary prefabs through the active game room. Both ways of creating send id 0 in front of the
 * prefab, and an update sends the prefab's own id in that place. Removing also drops the prefab
 * from the local content cache. Replies are handed to the caller's callbacks as raw values.
 */
#include "client/online/services/PrefabService.h"

#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/SFSGameConnection.h"
#include "client/online/connections/sfs/SFSLobbyConnection.h"
#include "client/online/controller/ConnectionController.h"
#include "client/online/services/content/ContentGroup.h"
#include "client/utils/content/UserContentCacheUpdater.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"

namespace tl {
namespace {

constexpr int32_t NEW_PREFAB_ID = 0;

}  // namespace

void PrefabService::CreatePrefab(const Ref<UserPrefabValueObject>& vo, const SuccessCallback& callback,
                                 const ErrorCallback& errorCallback) {
    persistentConnection()->SendExchange(SFSCommand::CREATE_OR_UPDATE_PREFAB, callback, errorCallback,
                                         Value::MakeList({Value(NEW_PREFAB_ID), Value(vo)}));
}

void PrefabService::UpdatePrefab(const Ref<UserPrefabValueObject>& vo, const SuccessCallback& callback,
                                 const ErrorCallback& errorCallback) {
    // Uses the same command as CreatePrefab, so the first list entry decides the meaning:
    // ContentId 7 sends [7, vo], while a null prefab sends 0 as its id.
    persistentConnection()->SendExchange(SFSCommand::CREATE_OR_UPDATE_PREFAB, callback, errorCallback,
                                         Value::MakeList({Value(vo ? vo->ContentId : NEW_PREFAB_ID), Value(vo)}));
}

void PrefabService::RemovePrefab(const Ref<UserPrefabValueObject>& prefab) {
    if (!prefab) {
        return;
    }
    // Sent without a callback, so the cache entry goes at once and a refusal by the server would
    // not bring it back here.
    persistentConnection()->SendOnly(SFSCommand::DELETE_PREFAB, Value::MakeList({Value(prefab->ContentId)}));
    UserContentCacheUpdater::DeleteUserContentValueObject(prefab);
}

void PrefabService::GetPrefabChunkData(int32_t prefabId, const SuccessCallback& callback) {
    // The null in the error position means that the caller hears only of success; code that waits
    // for voxels cannot rely on a failure signal.
    persistentConnection()->SendExchange(SFSCommand::GET_PREFAB_CHUNK_DATA, callback, nullptr,
                                         Value::MakeList({Value(prefabId)}));
}

void PrefabService::CreateTemporaryPrefab(const Ref<UserPrefabValueObject>& vo, const SuccessCallback& callback,
                                          const ErrorCallback& errorCallback) {
    // With no active room neither callback is called, so silence here is not the same as a
    // refusal.
    if (Ref<SFSGameConnection> room = activeGameConnection()) {
        room->SendExchange(SFSCommand::CREATE_TEMPORARY_PREFAB, callback, errorCallback,
                           Value::MakeList({Value(NEW_PREFAB_ID), Value(vo)}));
    }
}

void PrefabService::GetTemporaryPrefabChunkData(int32_t prefabId, const SuccessCallback& callback,
                                                const ErrorCallback& errorCallback) {
    // A temporary prefab's id is asked for in the room, with a command of its own;
    // GetPrefabChunkData sends its id over the persistent connection instead.
    if (Ref<SFSGameConnection> room = activeGameConnection()) {
        room->SendExchange(SFSCommand::GET_TEMPORARY_PREFAB_CHUNK_DATA, callback, errorCallback,
                           Value::MakeList({Value(prefabId)}));
    }
}

void PrefabService::GetPrefabDetails(int32_t prefabId, const Ref<ContentGroup>& contentGroup,
                                     const SuccessCallback& callback, const ErrorCallback& error) {
    // The group travels beside the id as the second list entry, so the caller has to pass the one
    // that belongs to this prefab.
    persistentConnection()->SendExchange(SFSCommand::GET_PREFAB_DETAILS, callback, error,
                                         Value::MakeList({Value(prefabId), Value(contentGroup)}));
}

void PrefabService::UsePrefab(const Ref<UserPrefabValueObject>& content) {
    if (!content) {
        return;
    }
    persistentConnection()->SendOnly(SFSCommand::USE_PREFAB, Value::MakeList({Value(content->ContentId)}));
}

}  // namespace tl
