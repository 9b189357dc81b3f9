#pragma once

#include "base/Callback.h"

namespace tl {

class GameInstanceAggregate;
class GameJoiner;
class ServerError;
class UserArenaValueObject;

/// Joins a room that the caller already has behind the game-mode loading screen; the joiner changes the scene.
class GameModeConnectAggregateFlow final : public virtual Object {
public:
    GameModeConnectAggregateFlow(Ref<GameInstanceAggregate> aggregate, Ref<UserArenaValueObject> arena);
    void Execute();

private:
    void OnLoadingScreenEntered();
    void OnError(const Ref<ServerError>& error);

    Ref<GameInstanceAggregate> mAggregate;
    Ref<GameJoiner> mGameJoiner;
    Ref<UserArenaValueObject> mArena;
    Callback<void()> mOnEnter;
};

}  // namespace tl
