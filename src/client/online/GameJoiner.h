#pragma once

#include <cstdint>

#include "base/Callback.h"
#include "client/app/state/Context3DHandler.h"

namespace tl {

class GameInstanceAggregate;
class SFSGameConnection;
class ServerError;
class UserArenaValueObject;

/// Brings the player into the room of a descriptor: clears the mode's connection if it is still up, logs in there
/// through the lobby's room-host request, then hands back to its caller or changes to the mode's scene.
class GameJoiner final : public IContext3DListener {
public:
    static constexpr int32_t BEHAVIOUR_FAIL = 0;
    static constexpr int32_t BEHAVIOUR_FIND_SIMILAR_ON_FAIL = 1;
    /// Frames waited after closing an older connection of the same mode.
    static constexpr int32_t RECONNECT_WAIT_FRAMES = 15;
    static constexpr const char* PARAM_AGGREGATE = "Aggregate";
    static constexpr const char* PARAM_WORLD = "UserArenaValueObject";

    /// Starts the join at once.
    GameJoiner(Ref<GameInstanceAggregate> aggregate, Ref<UserArenaValueObject> world,
               Callback<void(int32_t)> success = nullptr, Callback<void(const Ref<ServerError>&)> error = nullptr,
               Callback<void()> completed = nullptr);

    /// What the server is asked to do when the room cannot be joined.
    static int32_t BehaviourFor(int32_t gameMode);
    /// The scene that a join without a success callback changes to; none for the lobby and other modes.
    static int32_t SceneFor(int32_t gameMode);

    void OnContext3DReady() override;
    /// Silences the joiner; the connection is left as it is.
    void Dispose();
    void OnConstructed() override;

private:
    void OnWaitFrame(double elapsed);
    void Connect();
    void OnJoinResult();
    void OnJoinError(const Ref<ServerError>& error);
    void StopWaiting();

    Ref<SFSGameConnection> mSfsConnection;
    Ref<GameInstanceAggregate> mAggregate;
    Ref<UserArenaValueObject> mArenaValueObject;
    int32_t mBehaviour = BEHAVIOUR_FAIL;
    Callback<void(int32_t)> mSuccessCallback;
    Callback<void(const Ref<ServerError>&)> mErrorCallback;
    Callback<void()> mOnCompleted;
    Ref<ServerError> mErrorData;
    int32_t mWaitFrames = 0;
    Callback<void(double)> mWaitFrame;
    bool mWaiting = false;
    bool mDisposed = false;
};

}  // namespace tl
