#pragma once

#include <cstdint>

#include "base/Ref.h"

namespace tl {

class GameModeConnectAggregateFlow;
class UserArenaValueObject;

/// Joins a room of a given world or home in a given game mode: a public room of that world when one has a place,
/// else a new one, behind the game-mode loading screen; the joiner changes to the mode's scene.
class GameModeConnectFlow final : public virtual Object {
public:
    GameModeConnectFlow(Ref<UserArenaValueObject> world, int32_t gameMode);
    void Execute();

private:
    Ref<UserArenaValueObject> mWorld;
    int32_t mGameMode;
    Ref<GameModeConnectAggregateFlow> mJoin;
};

}  // namespace tl
