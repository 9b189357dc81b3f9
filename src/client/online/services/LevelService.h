#pragma once

#include <cstdint>

#include "base/Callback.h"
#include "base/Value.h"

namespace tl {

class ServerError;
class UserArenaValueObject;

/// The request facade of worlds and homes: create, update, remove, level data and quick play. It keeps only
/// the completion of its latest level-data step.
class LevelService final : public virtual Object {
public:
    using SuccessCallback = Callback<void(const Value&)>;
    using ErrorCallback = Callback<void(const Ref<ServerError>&)>;

    /// Stores changes of a world ("sis" with its id and theme 0); the callback receives the stored copy.
    void UpdateLevel(const Ref<UserArenaValueObject>& vo, const SuccessCallback& callback,
                     const ErrorCallback& errorCallback);
    /// Stores a new world ("sis" with id 0 and the editor's theme).
    void CreateLevel(const Ref<UserArenaValueObject>& vo, int32_t themeId, const SuccessCallback& callback,
                     const ErrorCallback& errorCallback);
    /// Deletes a world without awaiting the server and drops it from the player's content at once.
    void RemoveLevel(const Ref<UserArenaValueObject>& level);
    /// A world's details for its popup ("nf"); the callback receives the world record, completed from its blob.
    void GetLevelDetails(int32_t levelId, const SuccessCallback& callback, const ErrorCallback& error);
    /// Quick play "gbq": a room of a game mode; the callback receives its descriptor.
    void GetQuickplayBattles(int32_t gameMode, bool publicMode, const SuccessCallback& success,
                             const ErrorCallback& error);
    /// The world of a level for a game mode ("js"); the callback receives its complete world record.
    void GetGameModeLevelData(int32_t levelId, int32_t gameMode, const SuccessCallback& success,
                              const ErrorCallback& error);
    /// The play scenes' preparation step: the world of the room being joined, fetched unless the session holds
    /// it with its voxels already. A failure ends the preparation with the server's error.
    void LoadGameModeLevelData(const Callback<void()>& callback);

private:
    void OnLevelDataLoaded(const Value& world);
    void OnLevelDataFailed(const Ref<ServerError>& error);

    Callback<void()> mLevelDataCallback;
};

}  // namespace tl
