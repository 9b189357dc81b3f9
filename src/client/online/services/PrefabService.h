#pragma once

#include <cstdint>

#include "base/Callback.h"
#include "base/Value.h"

namespace tl {

class ContentGroup;
class ServerError;
class UserPrefabValueObject;

/// The request facade of prefabs and robot parts: create, update, remove and their voxels.
class PrefabService final : public virtual Object {
public:
    using SuccessCallback = Callback<void(const Value&)>;
    using ErrorCallback = Callback<void(const Ref<ServerError>&)>;

    /// Stores a new prefab ("sisp" with id 0); the callback receives the stored copy.
    void CreatePrefab(const Ref<UserPrefabValueObject>& vo, const SuccessCallback& callback,
                      const ErrorCallback& errorCallback);
    /// Stores changes of a prefab ("sisp" with its id).
    void UpdatePrefab(const Ref<UserPrefabValueObject>& vo, const SuccessCallback& callback,
                      const ErrorCallback& errorCallback);
    /// Deletes a prefab without awaiting the server and drops it from the player's content at once.
    void RemovePrefab(const Ref<UserPrefabValueObject>& prefab);
    /// A prefab's voxels ("nis"); the callback receives a prefab record with its id and chunk data.
    void GetPrefabChunkData(int32_t prefabId, const SuccessCallback& callback);
    /// Stores a prefab made inside a game room for that room alone ("sitp" with id 0).
    void CreateTemporaryPrefab(const Ref<UserPrefabValueObject>& vo, const SuccessCallback& callback,
                               const ErrorCallback& errorCallback);
    /// The voxels of a prefab made inside the game room ("tnis"); the callback receives a temporary prefab record
    /// with its id and data, a refusal only the error callback, when there is one.
    void GetTemporaryPrefabChunkData(int32_t prefabId, const SuccessCallback& callback,
                                     const ErrorCallback& errorCallback = nullptr);
    /// A prefab's details with its voxels ("nfs"); the group is robot part or world prefab.
    void GetPrefabDetails(int32_t prefabId, const Ref<ContentGroup>& contentGroup, const SuccessCallback& callback,
                          const ErrorCallback& error);
    /// Tells the server that the player uses a prefab ("sp", no reply).
    void UsePrefab(const Ref<UserPrefabValueObject>& content);
};

}  // namespace tl
