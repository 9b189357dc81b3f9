#pragma once

#include <cstdint>
#include <vector>

#include "client/game/scenes/game/GameCommandHandler.h"

namespace tl {

class MiningScene;

/// Binds the mining room's messages to the mining scene on top of every play scene's: the room state selects the
/// round state, the round's clock reaches the HUD, a mined block and a blast clear their cells (the bottom row, the
/// top chunk layer and unbreakable blocks never go) and uncover the rows below, and the lava follows the room's
/// orders. The bots, the chests and the teleports that the other messages concern are built apart.
class MiningCommandHandler : public GameCommandHandler {
public:
    explicit MiningCommandHandler(const Ref<MiningScene>& scene);

    // The mine's own messages, also called with values made locally.
    void OnBlockMined(const std::vector<int32_t>& actorIds, int32_t x, int32_t y, int32_t z, int32_t rewardId);
    void OnDynamiteExploded(int32_t x, int32_t y, int32_t z, int32_t radius);
    void OnRoomStateUpdated(int32_t state);
    void OnRoundClock(int32_t state, double timeLeftMs);
    /// Called for every cell that a blast clears, before it is cleared.
    virtual void OnBlockExplodedAt(int32_t /*x*/, int32_t /*y*/, int32_t /*z*/) {}

protected:
    void OnStartListening() override;
    void OnStopListening() override;
    void OnGameInitialEvent(const Ref<BaseGameInitialReceiveData>& snapshot) override;

private:
    void receiveBlockMined(const Value& value);
    void receiveBlast(const Value& value);
    void receiveRoomState(const Value& value);
    void receiveRoundClock(const Value& value);
    void receiveLava(const Value& value);
    void receiveNotShown(const Value& value);
    /// Empties a cell of the mine and re-meshes its chunk.
    void ClearCell(int32_t x, int32_t y, int32_t z);
    /// Records how deep a row lies and uncovers the chunk rows below it.
    void ReachedRow(int32_t y);

    Ref<MiningScene> miningScene() const { return mMiningScene.lock(); }

    Weak<MiningScene> mMiningScene;
};

}  // namespace tl
