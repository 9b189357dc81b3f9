#pragma once

#include <cstdint>

#include "base/Callback.h"
#include "base/Value.h"

namespace tl {

class GameJoiner;
class ServerError;
class UserArenaValueObject;

/// Quick play of the mine: the lobby finds a mining room, and the joiner takes the player into it and the mining
/// scene behind the game-mode loading screen. The mine's world is no creation: its voxels come with the room, so
/// no world is fetched. It lives while its request and joiner hold it.
class MiningModeQuickPlayFlow final : public virtual Object {
public:
    static constexpr const char* SPINNER_TEXT = "KT_FINDING_GAME";

    MiningModeQuickPlayFlow(int32_t gameMode, bool publicMode, Callback<void()> onJoinError = nullptr);
    void OnConstructed() override;

    /// The world record that stands for the mine until the room hands its voxels.
    static Ref<UserArenaValueObject> MineWorld(int32_t gameMode);

private:
    void OnRoom(const Value& reply);
    void OnCompleted();
    void OnError(const Ref<ServerError>& error);

    // Watched only: the join's own waits hold the joiner, and it holds this flow through its callbacks, so that a join
    // that ends without a word to its joiner takes both with it.
    Weak<GameJoiner> mJoiner;
    int32_t mGameMode;
    bool mPublicMode;
    Callback<void()> mJoinError;
};

}  // namespace tl
