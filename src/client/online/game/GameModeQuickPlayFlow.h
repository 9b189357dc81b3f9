#pragma once

#include <cstdint>

#include "base/Callback.h"
#include "base/Value.h"

namespace tl {

class GameInstanceAggregate;
class GameJoiner;
class ServerError;

/// Quick play: the lobby finds a room of a game mode, its world loads, and the joiner takes the player into the
/// room and the mode's scene behind the game-mode loading screen. It lives while its requests and joiner hold it.
class GameModeQuickPlayFlow final : public virtual Object {
public:
    static constexpr const char* SPINNER_TEXT = "KT_FINDING_GAME";

    GameModeQuickPlayFlow(int32_t gameMode, bool publicMode, Callback<void()> onJoinError = nullptr);
    void OnConstructed() override;

private:
    void OnRoom(const Value& reply);
    void OnWorld(const Value& reply);
    void OnCompleted();
    /// Logs which step failed, with its error's code, then tells the player.
    void OnError(const Ref<ServerError>& error);

    // The steps, as the log names them.
    static constexpr const char* STEP_FINDING_A_ROOM = "finding a room";
    static constexpr const char* STEP_READING_THE_WORLD = "reading the room's world";
    static constexpr const char* STEP_JOINING_THE_ROOM = "joining the room";

    // Watched only: the join's own waits hold the joiner, and it holds this flow through its callbacks, so that a join
    // that ends without a word to its joiner takes both with it.
    Weak<GameJoiner> mBattleJoiner;
    Ref<GameInstanceAggregate> mInstance;
    const char* mStep = STEP_FINDING_A_ROOM;
    int32_t mGameMode;
    bool mPublicMode;
    Callback<void()> mJoinError;
};

}  // namespace tl
