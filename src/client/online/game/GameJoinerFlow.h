#pragma once

#include "base/Callback.h"
#include "base/Value.h"

namespace tl {

class GameInstanceAggregate;
class GameJoiner;
class ServerError;
class UserArenaValueObject;

/// Joins or rejoins the room of a running play scene without a scene change: the scene's command handler stops
/// and starts again around the join, the room entry "ir" announces the player, and a co-building room can send
/// its current world.
class GameJoinerFlow final : public virtual Object {
public:
    static constexpr int32_t COOP_GAME_MODE = 2;

    GameJoinerFlow(Ref<GameInstanceAggregate> aggregate, Callback<void()> joinCallback, Callback<void()> success,
                   Callback<void()> error, bool fetchLevel = false);
    void Start();
    /// Silences the flow; every later reply is ignored.
    void Dispose();

private:
    void OnJoined();
    void OnEntered();
    void SendOwnPositionNow();
    void OnLevelData(const Value& reply);
    void Complete();
    void OnError();

    bool mDisposed = false;
    Ref<GameJoiner> mJoiner;
    Ref<GameInstanceAggregate> mAggregate;
    Callback<void()> mInnerJoinCallback;
    Callback<void()> mSuccess;
    Callback<void()> mError;
    bool mFetchLevelData = false;
};

}  // namespace tl
